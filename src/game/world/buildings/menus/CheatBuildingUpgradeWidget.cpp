/*
 * Wires two developer buttons to BuildingsSystem and then has the enclosing building menu redraw
 * its upgrades panel. Both clicks act on the id stored by the last SetBuildingId, so the id has to
 * be set before a click. The click handlers are attached only between OnEnable and OnDisable.
 */
#include "game/world/buildings/menus/CheatBuildingUpgradeWidget.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/framework/services/Get.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/menus/BaseBuildingMenu.h"

namespace Tessarn {

void CheatBuildingUpgradeWidget::Describe(engine::ClassBuilder<CheatBuildingUpgradeWidget>& c) {
    c.Field<&CheatBuildingUpgradeWidget::_buttonUpgradeMax>("_buttonUpgradeMax")
        .Field<&CheatBuildingUpgradeWidget::_buttonUpgradeAll>("_buttonUpgradeAll");
}

void CheatBuildingUpgradeWidget::SetBuildingId(const std::string& id) {
    _buildingId = id;
    engine::Log::Info("SetBuildingId {}", id);
}

void CheatBuildingUpgradeWidget::OnEnable() {
    if (auto* button = _buttonUpgradeMax.TryGet()) button->OnClick.Add<&CheatBuildingUpgradeWidget::UpgradeMax>(this);
    if (auto* button = _buttonUpgradeAll.TryGet()) button->OnClick.Add<&CheatBuildingUpgradeWidget::UpgradeAll>(this);
}

// Removes the same pairs that OnEnable adds, so enabling the widget again does not leave a click
// running its handler twice.
void CheatBuildingUpgradeWidget::OnDisable() {
    if (auto* button = _buttonUpgradeMax.TryGet()) button->OnClick.Remove<&CheatBuildingUpgradeWidget::UpgradeMax>(this);
    if (auto* button = _buttonUpgradeAll.TryGet()) button->OnClick.Remove<&CheatBuildingUpgradeWidget::UpgradeAll>(this);
}

void CheatBuildingUpgradeWidget::UpgradeMax() {
    if (auto* buildings = Get::Service<BuildingsSystem>()) buildings->FullyUpgradeBuildingById(_buildingId);
    RefreshMenu();
}

void CheatBuildingUpgradeWidget::UpgradeAll() {
    if (auto* buildings = Get::Service<BuildingsSystem>()) buildings->UpgradeAllInBuildingById(_buildingId);
    RefreshMenu();
}

void CheatBuildingUpgradeWidget::RefreshMenu() {
    // The search through the parents runs on first use and again whenever the kept reference no
    // longer resolves.
    if (!_menu.TryGet()) _menu = Owner().GetComponentInParent<BaseBuildingMenu>();
    if (auto* menu = _menu.TryGet()) menu->RefreshBuildingUpgradesPanel();
}

}  // namespace Tessarn
