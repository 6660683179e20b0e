#pragma once
#include <optional>
#include "game/world/buildings/menus/BaseBuildingMenu.h"

namespace Tessarn {

class BuildingStatsPanel;

class GroupedToggle;
class ServiceBuildingViewOrigin;
class VolunteerRoomTab;

/// The menu of a service building: the upgrades panel with a stats panel, and a second tab with
/// the building's volunteers (its toggle is hidden while there are no volunteers to show).
class ServiceBuildingMenu : public BaseBuildingMenu {
    ENGINE_CLASS(ServiceBuildingMenu, BaseBuildingMenu)
public:
    static void Describe(engine::ClassBuilder<ServiceBuildingMenu>& c);
    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::ServiceBuildingMenu; }

    GroupedToggle* UpgradesToggle() const { return _upgradesToggle.TryGet(); }
    GroupedToggle* EmployeesToggle() const { return _employeesToggle.TryGet(); }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void SetBase(BuildingView& view) override;

private:
    /// The volunteers tab and the upgrades take turns in the same place.
    void OnEmployeesToggled(bool on);
    void FitSheetToTabs(engine::Transform& tabRow, bool shown);

    /// The gap the sheet's body leaves between its rows.
    static constexpr float kTabRowSpacing = 18;
    std::optional<float> _sheetBaseHeight;

    engine::Ref<VolunteerRoomTab> _volunteerRoomTab;
    engine::Ref<BuildingStatsPanel> _statsPanel;
    engine::Ref<GroupedToggle> _upgradesToggle;
    engine::Ref<GroupedToggle> _employeesToggle;
    engine::Shared<ServiceBuildingViewOrigin> _origin;
    bool _isFirstOpen = true;
    engine::RoutineHandle _tabRoutine;
};

}  // namespace Tessarn
