#pragma once
#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

/// Decoration of the location: only the generic behaviour.
class ExteriorBuilding : public GenericBuilding<BaseBuildingEconomy, BuildingViewOrigin> {
public:
    using GenericBuilding::GenericBuilding;
};

}  // namespace Tessarn
