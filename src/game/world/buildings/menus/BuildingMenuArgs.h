#pragma once
#include "engine/core/Ref.h"

namespace Tessarn {

class BuildingView;

/// Argument of the building menus: the building whose menu opens.
struct BuildingMenuArgs {
    engine::Ref<BuildingView> View;
    /// The service menu opens on its volunteers tab instead of its upgrades tab.
    bool OpenEmployeesPanel = false;
};

}  // namespace Tessarn
