#pragma once
#include "engine/core/Ref.h"

namespace Tessarn {

class BuildingViewOrigin;

/// The argument of the construction window of a building being bought.
struct BuildingConstructionArgs {
    engine::Shared<BuildingViewOrigin> Origin;
};

}  // namespace Tessarn
