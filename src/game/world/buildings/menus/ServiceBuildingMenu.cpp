/*
 * Shows a service building's upgrades and its volunteers as two tabs in one place. SetBase hands
 * the building's origin to the volunteers tab and the stats panel. OnShow asks that tab whether it
 * is available, shows or hides the tab row, fits the sheet's height to it and picks the opening
 * tab. Toggle events then end in OnEmployeesToggled, which swaps the two panels.
 */
#include "game/world/buildings/menus/ServiceBuildingMenu.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/characters/staff/VolunteerRoomTab.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/widgets/GroupedToggle.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/menus/BuildingMenuArgs.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"
#include "game/world/buildings/menus/BuildingUpgradesPanel.h"

namespace Tessarn {

void ServiceBuildingMenu::Describe(engine::ClassBuilder<ServiceBuildingMenu>& c) {
    c.Field<&ServiceBuildingMenu::_volunteerRoomTab>("_volunteerRoomTab")
        .Field<&ServiceBuildingMenu::_statsPanel>("_statsPanel")
        .Field<&ServiceBuildingMenu::_upgradesToggle>("_upgradesToggle")
        .Field<&ServiceBuildingMenu::_employeesToggle>("_employeesToggle");
}

void ServiceBuildingMenu::OnShow(const PopupSystem::PopupArgs& args) {
    BaseBuildingMenu::OnShow(args);
    // The pointer form of any_cast gives null for arguments of another type; the menu then opens
    // on the upgrades.
    const auto* menuArgs = std::any_cast<BuildingMenuArgs>(&args);
    auto* tab = _volunteerRoomTab.TryGet();
    const bool volunteers = tab && tab->IsAvailable();
    // Without volunteers to show there is one tab only: the tab row stays hidden and the upgrades open.
    if (auto* toggle = _employeesToggle.TryGet()) toggle->Owner().SetActive(volunteers);
    if (auto* toggle = _upgradesToggle.TryGet())
        if (auto* row = toggle->GetTransform().Parent()) {
            row->Owner().SetActive(volunteers);
            FitSheetToTabs(*row, volunteers);
        }
    // The tab bar's own switch tells of a tap; the grouped toggle tells of a switch made in code.
    if (auto* toggle = _employeesToggle.TryGet()) {
        // Removing before adding keeps one listener per event however often the menu is shown.
        toggle->OnToggle.Remove<&ServiceBuildingMenu::OnEmployeesToggled>(this);
        toggle->OnToggle.Add<&ServiceBuildingMenu::OnEmployeesToggled>(this);
        if (auto* tabSwitch = toggle->Owner().GetComponent<engine::Toggle>()) {
            tabSwitch->OnValueChanged.Remove<&ServiceBuildingMenu::OnEmployeesToggled>(this);
            tabSwitch->OnValueChanged.Add<&ServiceBuildingMenu::OnEmployeesToggled>(this);
        }
    }
    // Puts both panels into a known state first, so the upgrades are visible even if no toggle
    // resolves below.
    OnEmployeesToggled(false);
    const bool employees = volunteers && menuArgs && menuArgs->OpenEmployeesPanel;
    engine::Ref<GroupedToggle> open = employees ? _employeesToggle : _upgradesToggle;
    if (!open.TryGet()) return;
    if (_isFirstOpen) {
        // On the first opening the toggles are laid out only after this frame.
        _isFirstOpen = false;
        RoutineHelper::Stop(_tabRoutine);
        // The reference is captured by value and resolved again when the routine runs, since the
        // toggle may be gone by then.
        _tabRoutine = RoutineExtensions::NextUpdate(this, engine::Delegate<void()>::Unowned([open] {
            if (auto* toggle = open.TryGet()) toggle->SwitchState(true, true);
        }));
    } else {
        open->SwitchState(true, true);
    }
}

void ServiceBuildingMenu::FitSheetToTabs(engine::Transform& tabRow, bool shown) {
    // The sheet grows upwards by the tab row, so what lies below the row stays on the screen.
    engine::Transform* body = tabRow.Parent();
    engine::Transform* sheet = body ? body->Parent() : nullptr;
    auto* sheetRect = sheet ? sheet->Owner().GetComponent<engine::RectTransform>() : nullptr;
    auto* rowRect = tabRow.Owner().GetComponent<engine::RectTransform>();
    if (!sheetRect || !rowRect) return;
    // The height is recorded once, before the first change, and later heights are computed from
    // it. With a base of 600 and a row of 80 the sheet is 698 with tabs and 600 without, on every
    // showing; adding to the current height would make it grow each time.
    if (!_sheetBaseHeight) _sheetBaseHeight = sheetRect->SizeDelta.y;
    sheetRect->SizeDelta.y = *_sheetBaseHeight + (shown ? rowRect->SizeDelta.y + kTabRowSpacing : 0.0f);
}

void ServiceBuildingMenu::OnEmployeesToggled(bool on) {
    if (auto* tab = _volunteerRoomTab.TryGet()) tab->Owner().SetActive(on);
    if (auto* upgrades = UpgradesPanel()) upgrades->Owner().SetActive(!on);
}

void ServiceBuildingMenu::SetBase(BuildingView& view) {
    BaseBuildingMenu::SetBase(view);
    _origin = view.Origin().Cast<ServiceBuildingViewOrigin>();
    if (auto* tab = _volunteerRoomTab.TryGet()) tab->Set(_origin);
    if (auto* stats = _statsPanel.TryGet()) stats->Set(view.Origin());
}

}  // namespace Tessarn
