#pragma once
#include "game/world/buildings/menus/BaseBuildingMenu.h"

namespace Tessarn {

/// The parking area's menu: a plain building menu. Nothing opens it and it has no template.
class ParkingBuildingMenu : public BaseBuildingMenu {
    ENGINE_CLASS(ParkingBuildingMenu, BaseBuildingMenu)
public:
    static void Describe(engine::ClassBuilder<ParkingBuildingMenu>&) {}
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::ParkingBuildingMenu; }
};

}  // namespace Tessarn
