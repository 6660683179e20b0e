#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/world/buildings/menus/BuildingMenuState.h"

namespace engine {
class Button;
class GameObject;
class Icon;
class Image;
class Label;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Tessarn {

class BuildingView;
class BuildingRequirementsWidget;
class BuildingStatsPanel;
class BuildingViewOrigin;
class BuildingUpgradeWidget;
class BuildingsSystem;
class BuildingResearchService;
class CurrencySystem;
class EnergySystem;
class HardCurrencySkipService;
class HintClickElement;
class IconService;
class UpgradeButton;
class UpgradeProgressView;
struct EventBuildingConstructionFinished;
struct EventBuildingUpgradeFinished;
struct EventBuildingResearchFinished;
struct EventCurrencyChanged;

/// The outcome of the panel's currency check: whether it passes and which currency to hint at.
struct UpgradeCurrencyCheck {
    bool Enough = false;
    CurrencyType Currency = CurrencyType::Soft;
};

/// The upgrades panel of a building menu: the building's level-up and each upgrade as a row of
/// selectable widgets, the selection's name, level, stats and needs, and one purchase button
/// whose request depends on the selection and its state.
class BuildingUpgradesPanel : public AbstractBaseViewUI {
    ENGINE_CLASS(BuildingUpgradesPanel, AbstractBaseViewUI)
public:
    static constexpr const char* kWidgetTemplate = "Prefabs/UI/BuildingUpgrade";

    static void Describe(engine::ClassBuilder<BuildingUpgradesPanel>& c);
    BuildingUpgradesPanel();
    ~BuildingUpgradesPanel() override;

    /// Binds the panel to a building and rebuilds its widgets; clears the previous selection.
    void Set(BuildingView& view);
    /// At the next frame activates widget `index` and scrolls to it; outside the list, nothing.
    void SelectUpgradeAt(std::int32_t index);
    void UpdateAll();
    void Btn_PurchaseUpgrade();

    const std::string& SelectedUpgradeId() const { return _selectedUpgradeId; }
    BuildingMenuState State() const { return _buildingMenuState; }
    BuildingUpgradeWidget* ActiveWidget() const { return _activeWidget.TryGet(); }
    std::vector<BuildingUpgradeWidget*> Widgets() const;
    /// Seconds the list takes to bring a newly selected widget into view.
    static constexpr float kScrollSeconds = 0.25f;
    UpgradeButton* PurchaseButton() const { return _upgradeButton.TryGet(); }

    /// The state rule of a selection.
    static BuildingMenuState StateOf(const BuildingViewOrigin& origin, const std::string& selectedId, bool isResearch,
                                     bool researchRunning);
    /// The energy a step of the upgrade adds: the next level's consumption minus the current one's.
    static float UpgradeEnergyRequirement(const BuildingViewOrigin& origin, const std::string& upgradeId);
    /// The currency of the upgrade's next step: the next level record's (the last one's at the top).
    static CurrencyType StepCurrency(const BuildingViewOrigin& origin, const std::string& upgradeId);
    /// An energy need of 0 or less always passes.
    bool IsEnoughEnergyFor(float requirement) const;
    UpgradeCurrencyCheck IsEnoughCurrencyForUpgrade(const std::string& id) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();
    engine::Button* PurchaseClick() const;
    void Unsubscribe();
    void OnWidgetActivated(const std::string& upgradeId);
    void UpdateBuildingWidget(BuildingUpgradeWidget& widget);
    void UpdateUpgradeWidget(BuildingUpgradeWidget& widget, const std::string& id);
    void UpdateWidgets();
    void UpdateProgress();
    void UpdateCurrentState();
    void ShowUpgradeInfo(const std::string& upgradeId);
    void ActualizeUpgradeProgressState();
    void UpdateCamera();
    void UpdateUpgradeButton();
    void SetUpgradeButtonText();
    void OnBuildingLevelUpLocked(bool locked);
    void SetLevelRequirements(const std::string& id);
    void ScrollToWidget(BuildingUpgradeWidget& widget);
    void OnBuildingUpgraded();
    void PublishRequirementHint() const;
    bool IsSelectedBuilding() const;
    std::int32_t SelectedResearchSecondsLeft() const;

    void OnCurrencyChanged(const EventCurrencyChanged& e);
    void OnConstructionFinished(const EventBuildingConstructionFinished& e);
    void OnUpgradeFinished(const EventBuildingUpgradeFinished& e);
    void OnResearchFinished(const EventBuildingResearchFinished& e);

    engine::Ref<engine::Label> _selectedUpgradeNameText;
    engine::Ref<engine::Label> _selectedUpgradeDescrText;
    engine::Ref<engine::Label> _selectedUpgradeLevelText;
    engine::Ref<engine::Icon> _selectedUpgradeIcon;
    engine::Ref<engine::RectTransform> _upgradesRoot;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollMaskRect;
    engine::Ref<engine::GameObject> _upgradeBtnRoot;
    engine::Ref<engine::GameObject> _purchasePanel;
    engine::Ref<engine::GameObject> _nextPanel;
    engine::Ref<engine::GameObject> _upgradesFullStateRoot;
    engine::Ref<engine::Label> _progressStatusText;
    engine::Ref<engine::Image> _progressStatusImage;
    engine::Ref<BuildingStatsPanel> _upgradeStatsPanel;
    engine::Ref<BuildingRequirementsWidget> _requirements;
    engine::Ref<UpgradeProgressView> _upgradeProgressView;
    engine::Ref<UpgradeButton> _upgradeButton;
    engine::Ref<HintClickElement> _hintClickElement;

    std::unique_ptr<ViewPool<BuildingUpgradeWidget>> _upgradesPool;
    std::string _selectedUpgradeId;
    engine::Ref<BuildingView> _buildingView;
    engine::Shared<BuildingViewOrigin> _origin;
    engine::Ref<BuildingUpgradeWidget> _activeWidget;
    engine::RoutineHandle _selectRoutine;
    engine::Tween _scrollTweener;
    std::string _lastBuildingId;
    bool _isInited = false;
    BuildingMenuState _buildingMenuState = BuildingMenuState::BuildingSimple;
    std::vector<SubscriptionToken> _listeners;
    SubscriptionToken _serviceCurrencyToken;

    IconService* _icons = nullptr;
    CurrencySystem* _currency = nullptr;
    EnergySystem* _energy = nullptr;
    BuildingsSystem* _buildings = nullptr;
    HardCurrencySkipService* _skip = nullptr;
    BuildingResearchService* _research = nullptr;
};

}  // namespace Tessarn
