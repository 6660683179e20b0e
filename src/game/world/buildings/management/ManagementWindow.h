#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/presentation/input/IClickableView.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace Tessarn {

class GroupedToggle;

ENGINE_ENUM(ManagemenWindowTab, std::int32_t, Build = 0, Stats = 1)

/// The shelter's overview: the Build tab lists every building with its purchase or state, the
/// Stats tab the income per game day, the volunteers and the buildings with their stats.
class ManagementWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(ManagementWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<ManagementWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::ManagementWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// The tab that window arguments ask for: a tab value, or its name in any case; Build otherwise.
    static ManagemenWindowTab ParseTab(const PopupSystem::PopupArgs& args);
    /// Switches the tab's toggle on at once; a tab without a toggle opens Build.
    void SwitchToToggle(ManagemenWindowTab tab);
    ManagemenWindowTab TabToOpen() const { return _tabToOpen; }

protected:
    void OnAwake() override;
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnShowLate() override;
    void OnHide() override;

private:
    engine::Ref<GroupedToggle> _buildToggle;
    engine::Ref<GroupedToggle> _statsToggle;
    std::map<ManagemenWindowTab, std::function<GroupedToggle*()>> _toggleLookup;
    ManagemenWindowTab _tabToOpen = ManagemenWindowTab::Build;
};

/// The management building's tap target in the world: opens the management window on its tab.
class ManagementBuildingHitbox : public engine::Component, public IClickableView {
    ENGINE_CLASS(ManagementBuildingHitbox, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementBuildingHitbox>& c) {
        c.Field<&ManagementBuildingHitbox::_customTab>("_customTab");
    }
    void ProcessClick() override;

    /// The tab to open, by name.
    std::string _customTab;
};

}  // namespace Tessarn
