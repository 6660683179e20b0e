#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/ViewPool.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/buildings/ManagementStatsItemViewOrigins.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

class Building;
class BuildingStatWidget;
class BuildingUpgradesProgressStatus;
class StatisticService;

/// One figure of the summary: its text, coloured as normal or as a warning, with or without its icon.
class ManagementStatsInfoLine : public engine::Component {
    ENGINE_CLASS(ManagementStatsInfoLine, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementStatsInfoLine>& c);
    void SetValue(const std::string& value, bool hasIcon, bool defaultColor);

private:
    engine::Ref<engine::Label> _valueText;
    engine::Ref<engine::GameObject> _iconObject;
    engine::Color _defaultColor{0.24f, 0.18f, 0.25f, 1};
    engine::Color _warningColor{0.86f, 0.26f, 0.22f, 1};
};

/// The Stats tab's summary: incomes per game day, the vault's fill time and the pets.
class ManagementStatsSummaryPanel : public engine::Component {
    ENGINE_CLASS(ManagementStatsSummaryPanel, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementStatsSummaryPanel>& c);
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    engine::Ref<ManagementStatsInfoLine> _baseIncomeText;
    engine::Ref<ManagementStatsInfoLine> _adoptersIncomeText;
    engine::Ref<ManagementStatsInfoLine> _environmentIncomeText;
    engine::Ref<ManagementStatsInfoLine> _managersIncomeText;
    engine::Ref<ManagementStatsInfoLine> _vipIncomeText;
    engine::Ref<ManagementStatsInfoLine> _totalIncomeText;
    engine::Ref<ManagementStatsInfoLine> _vaultFillText;
    engine::Ref<ManagementStatsInfoLine> _petsAdoptedText;
    engine::Ref<ManagementStatsInfoLine> _petsCurrentText;
    StatisticService* _statisticService = nullptr;
};

/// A line of the Stats tab for one item; a tap on its button leads to the item in the world.
template <class TViewOrigin>
class ManagementStatsItemBaseWidget : public AbstractBaseViewUI {
    ENGINE_CLASS(ManagementStatsItemBaseWidget, AbstractBaseViewUI)
public:
    static void Describe(engine::ClassBuilder<ManagementStatsItemBaseWidget>& c) {
        c.template Field<&ManagementStatsItemBaseWidget::_nameText>("_nameText")
            .template Field<&ManagementStatsItemBaseWidget::_descriptionText>("_descriptionText")
            .template Field<&ManagementStatsItemBaseWidget::_icon>("_icon")
            .template Field<&ManagementStatsItemBaseWidget::_redirectButton>("_redirectButton")
            .template Field<&ManagementStatsItemBaseWidget::_grayMaterial>("_grayMaterial")
            .template Field<&ManagementStatsItemBaseWidget::_defaultMaterial>("_defaultMaterial");
    }

    engine::Multicast<const TViewOrigin&> RedirectClicked;
    const TViewOrigin& ViewOrigin() const { return _viewOrigin; }

    virtual void Initialize(TViewOrigin data) {
        _viewOrigin = std::move(data);
        if (auto* icon = _icon.TryGet()) icon->Sprite = _viewOrigin.Icon;
        if (auto* name = _nameText.TryGet()) LocalizationUtils::Current().SetLocalizeText(*name, _viewOrigin.NameTextLocPair);
        CheckItemActive();
    }

protected:
    virtual void CheckItemActive() {
        if (auto* icon = _icon.TryGet()) icon->Tint = _viewOrigin.IsActive ? _defaultMaterial : _grayMaterial;
        if (auto* description = _descriptionText.TryGet(); description && !_viewOrigin.IsActive && _viewOrigin.InactiveTextLocPair)
            LocalizationUtils::Current().SetLocalizeText(*description, *_viewOrigin.InactiveTextLocPair);
    }
    void OnEnable() override {
        if (auto* button = _redirectButton.TryGet())
            button->OnClick.Add(engine::Bind<&ManagementStatsItemBaseWidget::OnRedirect>(this));
    }
    void OnDisable() override {
        if (auto* button = _redirectButton.TryGet())
            button->OnClick.Remove(engine::Bind<&ManagementStatsItemBaseWidget::OnRedirect>(this));
    }
    void Show(engine::Label* label, bool shown) {
        if (label && label->Owner().ActiveSelf() != shown) label->Owner().SetActive(shown);
    }

    engine::Ref<engine::Label> _nameText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _redirectButton;
    /// Tints of the picture of an inactive and of an active item.
    engine::Color _grayMaterial{0.62f, 0.62f, 0.64f, 1};
    engine::Color _defaultMaterial{1, 1, 1, 1};
    TViewOrigin _viewOrigin;

private:
    void OnRedirect() { RedirectClicked.Invoke(_viewOrigin); }
};

/// A building of the Stats tab: its upgrade progress and chosen stats, or why it does not work.
class ManagementStatsItemBuildingWidget : public ManagementStatsItemBaseWidget<ManagementStatsItemBuildingViewOrigin> {
    ENGINE_CLASS(ManagementStatsItemBuildingWidget, ManagementStatsItemBaseWidget<ManagementStatsItemBuildingViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<ManagementStatsItemBuildingWidget>& c);
    void Initialize(ManagementStatsItemBuildingViewOrigin data) override;
    /// The allowed stats that the building has, in the allowed order, leaving out values of about 0.
    static std::vector<std::pair<BuildingStatType, float>> ShownStats(const BuildingViewOrigin& origin,
                                                                      const std::vector<BuildingStatType>& allowed);

protected:
    void CheckItemActive() override;

private:
    engine::Ref<BuildingUpgradesProgressStatus> _upgradesProgress;
    std::vector<engine::Ref<BuildingStatWidget>> _statWidgets;
    std::vector<BuildingStatType> _allowedStats;
};

/// A volunteer of the Stats tab: its card picture, its kind of work and how loaded it is.
class ManagementStatsItemVolunteerWidget : public ManagementStatsItemBaseWidget<ManagementStatsItemVolunteerViewOrigin> {
    ENGINE_CLASS(ManagementStatsItemVolunteerWidget, ManagementStatsItemBaseWidget<ManagementStatsItemVolunteerViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<ManagementStatsItemVolunteerWidget>& c);
    void Initialize(ManagementStatsItemVolunteerViewOrigin data) override;
    /// Efficient strictly between a quarter and three quarters of the volunteer's capacity.
    static bool IsEfficient(float workload) { return workload > 0.25f && workload < 0.75f; }

protected:
    void CheckItemActive() override;

private:
    engine::Ref<engine::Image> _interactableTypeImage;
    engine::Ref<engine::Image> _iconBackImage;
    engine::Color _iconBackDefaultColor{0.94f, 0.89f, 0.78f, 1};
    engine::Color _iconBackInactiveColor{0.82f, 0.82f, 0.84f, 1};
};

/// The Stats tab's volunteer and building lines, made anew each time the tab shows.
class ManagementStatsPanel : public engine::Component {
    ENGINE_CLASS(ManagementStatsPanel, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ManagementStatsPanel>& c);

    void InitVolunteers(const std::vector<ManagementStatsItemVolunteerViewOrigin>& list);
    void InitBuildings(const std::vector<ManagementStatsItemBuildingViewOrigin>& list);
    void UnsubscribeAndReleaseAll();
    /// Into the world: the building's menu when it works, else the hint at its purchase row.
    void RedirectToBuilding(const engine::Shared<Building>& building, bool showVolunteers);
    std::vector<ManagementStatsItemBuildingWidget*> BuildingWidgets() const;
    std::vector<ManagementStatsItemVolunteerWidget*> VolunteerWidgets() const;

protected:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAndReleaseAll(); }

private:
    void OnVolunteerRedirect(const ManagementStatsItemVolunteerViewOrigin& item);
    void OnBuildingRedirect(const ManagementStatsItemBuildingViewOrigin& item);

    engine::Ref<engine::RectTransform> _volunteerItemsHolder;
    engine::Ref<engine::RectTransform> _buildingItemsHolder;
    StatisticService* _statisticService = nullptr;
    std::unique_ptr<ViewPool<ManagementStatsItemVolunteerWidget>> _itemsPoolVolunteer;
    std::unique_ptr<ViewPool<ManagementStatsItemBuildingWidget>> _itemsPoolBuilding;
};

}  // namespace Tessarn
