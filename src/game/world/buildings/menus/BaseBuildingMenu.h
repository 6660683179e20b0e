#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/world/buildings/BuildingTypes.h"

namespace engine {
class Label;
}

namespace Tessarn {

class BuildingView;
class BuildingViewOrigin;
class BuildingUpgradesPanel;
class CheatBuildingUpgradeWidget;
class GenericUIView;

/// The labels that show a building's name, bound to its text key so they follow the language.
struct BuildingNameSetter {
    static void Describe(engine::ClassBuilder<BuildingNameSetter>& c);
    void Set(const BuildingViewOrigin& origin);

    std::vector<engine::Ref<engine::Label>> _names;
};

/// A building's menu: its name, its income per hour and the upgrades panel. It hides the HUD's
/// secondary panels while open and, when asked, selects the upgrade nearest the tap. Every action
/// is a request on the view bus; the menu itself changes nothing.
class BaseBuildingMenu : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(BaseBuildingMenu, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<BaseBuildingMenu>& c);
    ~BaseBuildingMenu() override;

    bool IsCustomSiblingIndex() const override { return true; }
    int CustomSiblingIndex() const override { return 2; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Selects the soft-priced upgrade whose view is nearest the tap, else the building's level-up.
    virtual void SelectFirstOrNearTapUpgrade(std::optional<glm::vec3> tapPosition);
    /// Selects the widget of an upgrade; the building's own id selects its level-up.
    virtual void SelectUpgradeById(const std::string& upgradeId);
    void RefreshBuildingUpgradesPanel();
    /// Asks for the menu of the next (+1) or previous (-1) open building of the same kind.
    void SwitchBuilding(int direction);

    BuildingView* View() const { return _buildingView.TryGet(); }
    BuildingUpgradesPanel* UpgradesPanel() const { return _upgradesPanel.TryGet(); }
    engine::Label* IncomeText() const { return _incomeText.TryGet(); }
    CheatBuildingUpgradeWidget* CheatWidget() const { return _cheatBuildingUpgradeWidget.TryGet(); }
    /// Developer runs add their shortcuts to a made menu; it takes the building shown now.
    void AttachCheatWidget(CheatBuildingUpgradeWidget& widget);

    /// The widget to select for a tap: 0 (the level-up) without a position or a candidate, else
    /// the position among the upgrades plus one of the nearest soft-priced upgrade below its top.
    static std::int32_t NearestUpgradeWidgetIndex(const BuildingViewOrigin& origin, const BuildingView& view,
                                                  std::optional<glm::vec3> tapPosition);
    /// The widget of an id: 0 for the building, k + 1 for its k-th upgrade, none otherwise.
    static std::optional<std::int32_t> UpgradeWidgetIndex(const BuildingViewOrigin& origin, const std::string& id);
    /// The index `direction` steps from `current` in a list of `count`, wrapping at both ends.
    static std::optional<std::int32_t> SwitchIndex(std::int32_t current, std::int32_t count, std::int32_t direction,
                                                   bool inverse);
    /// The income per hour of a building's income stat; a divider of 0 or less shows the daily
    /// figure (logged once per menu bind).
    static float IncomePerHour(float income, float divider);

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    /// Binds the menu to a building; a menu bound already is unbound first.
    virtual void SetBase(BuildingView& view);
    virtual void Unsubscribe();

    void RefreshStat(const BuildingStatType& statType, const float& value);

    BuildingNameSetter _buildingName;
    engine::Ref<engine::Label> _incomeText;
    engine::Ref<BuildingUpgradesPanel> _upgradesPanel;
    engine::Ref<CheatBuildingUpgradeWidget> _cheatBuildingUpgradeWidget;
    std::vector<engine::Ref<GenericUIView>> _additionalUiElements;
    engine::Ref<BuildingView> _buildingView;

private:
    engine::Shared<BuildingViewOrigin> _statsOrigin;
};

}  // namespace Tessarn
