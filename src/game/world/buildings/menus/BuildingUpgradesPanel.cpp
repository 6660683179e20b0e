/*
 * Shows a building's level-up and upgrades as a row of widgets, the details of the selected one
 * and a button that asks for its next step. Set binds a building and fills the row; a widget's
 * activation returns through OnWidgetActivated, which stores the id, works out _buildingMenuState
 * and redraws details, camera, highlight and button from them. Purchases leave as requests on the
 * view bus, and finish events or the confirm callback bring the panel up to date. Drawing relies
 * on _origin, which is null before a successful Set and after Unsubscribe.
 */
#include "game/world/buildings/menus/BuildingUpgradesPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/screen/ScrollRectUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/tutorial/HintClickElement.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/menus/BuildingUpgradeWidget.h"
#include "game/world/buildings/research/BuildingResearchService.h"
#include "game/world/buildings/views/BuildingUpgradeView.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingRequirementsWidget.h"
#include "game/world/buildings/widgets/BuildingStatsPanel.h"
#include "game/world/buildings/widgets/UpgradeButton.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"

namespace Tessarn {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.TryGet()) o->SetActive(shown);
}

// An id without an entry counts as 0 levels, just like an empty list, so a test of the form level
// >= count treats it as complete.
std::int32_t LevelCount(const BuildingViewOrigin& origin, const std::string& id) {
    auto levels = origin.UpgradeLevels.find(id);
    return levels == origin.UpgradeLevels.end() ? 0 : static_cast<std::int32_t>(levels->second.size());
}

/// The level record at `index` of an upgrade, or none.
const BuildingUpgradeLevelInfoWrapper* LevelAt(const BuildingViewOrigin& origin, const std::string& id, std::int32_t index) {
    auto levels = origin.UpgradeLevels.find(id);
    // Records are zero-based: the one at index n describes the step from level n to n + 1. The
    // current level is thus the index of the next step, and level - 1 is the step already reached.
    // Callers pass both without checks, so -1 at level 0 and the count at the top level must give
    // null here.
    if (levels == origin.UpgradeLevels.end() || index < 0 || index >= static_cast<std::int32_t>(levels->second.size()))
        return nullptr;
    return levels->second[static_cast<std::size_t>(index)].TryGet();
}

std::int32_t BuildingLevelCount(const BuildingViewOrigin& origin) {
    return static_cast<std::int32_t>(origin.BuildingLevels.size());
}

}  // namespace

void BuildingUpgradesPanel::Describe(engine::ClassBuilder<BuildingUpgradesPanel>& c) {
    c.Field<&BuildingUpgradesPanel::_selectedUpgradeNameText>("_selectedUpgradeNameText")
        .Field<&BuildingUpgradesPanel::_selectedUpgradeDescrText>("_selectedUpgradeDescrText")
        .Field<&BuildingUpgradesPanel::_selectedUpgradeLevelText>("_selectedUpgradeLevelText")
        .Field<&BuildingUpgradesPanel::_selectedUpgradeIcon>("_selectedUpgradeIcon")
        .Field<&BuildingUpgradesPanel::_upgradesRoot>("_upgradesRoot")
        .Field<&BuildingUpgradesPanel::_scrollRect>("_scrollRect")
        .Field<&BuildingUpgradesPanel::_scrollMaskRect>("_scrollMaskRect")
        .Field<&BuildingUpgradesPanel::_upgradeBtnRoot>("_upgradeBtnRoot")
        .Field<&BuildingUpgradesPanel::_purchasePanel>("_purchasePanel")
        .Field<&BuildingUpgradesPanel::_nextPanel>("_nextPanel")
        .Field<&BuildingUpgradesPanel::_upgradesFullStateRoot>("_upgradesFullStateRoot")
        .Field<&BuildingUpgradesPanel::_progressStatusText>("_progressStatusText")
        .Field<&BuildingUpgradesPanel::_progressStatusImage>("_progressStatusImage")
        .Field<&BuildingUpgradesPanel::_upgradeStatsPanel>("_upgradeStatsPanel")
        .Field<&BuildingUpgradesPanel::_requirements>("_requirements")
        .Field<&BuildingUpgradesPanel::_upgradeProgressView>("_upgradeProgressView")
        .Field<&BuildingUpgradesPanel::_upgradeButton>("_upgradeButton")
        .Field<&BuildingUpgradesPanel::_hintClickElement>("_hintClickElement")
        .Operation<&BuildingUpgradesPanel::Btn_PurchaseUpgrade>("Btn_PurchaseUpgrade");
}

BuildingUpgradesPanel::BuildingUpgradesPanel() = default;

// The waiting selection routine and the listeners point at this panel, so both are ended here for
// the case that it is destroyed without OnDisable.
BuildingUpgradesPanel::~BuildingUpgradesPanel() {
    RoutineHelper::Stop(_selectRoutine);
    Unsubscribe();
    ViewEventBus::Unsubscribe(_listeners);
}

void BuildingUpgradesPanel::Init() {
    // Services are looked up and the pool is made on the first Set only; later bindings reuse
    // them. A service that was not found stays null, and the methods test for that where they use
    // it.
    if (_isInited) return;
    _isInited = true;
    _icons = Get::Service<IconService>();
    _currency = Get::Service<CurrencySystem>();
    _energy = Get::Service<EnergySystem>();
    _buildings = Get::Service<BuildingsSystem>();
    _skip = Get::Service<HardCurrencySkipService>();
    _research = Get::Service<BuildingResearchService>();
    auto* root = _upgradesRoot.TryGet();
    _upgradesPool = std::make_unique<ViewPool<BuildingUpgradeWidget>>(
        root ? engine::Ref<engine::GameObject>(&root->Owner()) : engine::Ref<engine::GameObject>(), kWidgetTemplate);
}

engine::Button* BuildingUpgradesPanel::PurchaseClick() const {
    auto* button = _upgradeButton.TryGet();
    return button ? button->Owner().GetComponent<engine::Button>() : nullptr;
}

void BuildingUpgradesPanel::OnEnable() {
    if (auto* click = PurchaseClick()) click->OnClick.Add<&BuildingUpgradesPanel::Btn_PurchaseUpgrade>(this);
    // Listeners left over from an earlier enable go first, so that no finish event is handled
    // twice.
    ViewEventBus::Unsubscribe(_listeners);
    _listeners.clear();
    auto& service = EventBuses::Current().Service;
    // Currency changes come over the service bus, not the view bus. Their token is therefore kept
    // outside _listeners and needs its own removal in OnDisable.
    _serviceCurrencyToken = service.Subscribe<EventCurrencyChanged>(engine::Bind<&BuildingUpgradesPanel::OnCurrencyChanged>(this));
    _listeners.push_back(ViewEventBus::Subscribe<EventBuildingConstructionFinished>(
        engine::Bind<&BuildingUpgradesPanel::OnConstructionFinished>(this)));
    _listeners.push_back(
        ViewEventBus::Subscribe<EventBuildingUpgradeFinished>(engine::Bind<&BuildingUpgradesPanel::OnUpgradeFinished>(this)));
    _listeners.push_back(
        ViewEventBus::Subscribe<EventBuildingResearchFinished>(engine::Bind<&BuildingUpgradesPanel::OnResearchFinished>(this)));
}

void BuildingUpgradesPanel::OnDisable() {
    if (auto* click = PurchaseClick()) click->OnClick.Remove<&BuildingUpgradesPanel::Btn_PurchaseUpgrade>(this);
    // This selection is shared through ViewCommonVars, so it is emptied here; otherwise its
    // readers would still see an upgrade picked in a panel that is no longer shown.
    ViewCommonVars::Current().SelectedUpgradeView = engine::Ref<BuildingUpgradeView>();
    if (auto* progress = _upgradeProgressView.TryGet()) progress->UnsubscribeAll();
    ViewEventBus::Unsubscribe(_listeners);
    _listeners.clear();
    if (_serviceCurrencyToken.IsValid()) EventBuses::Current().Service.Unsubscribe(_serviceCurrencyToken);
    _serviceCurrencyToken = {};
}

// Undoes what Set bound: timers, widget callbacks and the lock listener. The bus listeners are
// left alone, because they belong to OnEnable and OnDisable.
void BuildingUpgradesPanel::Unsubscribe() {
    if (auto* progress = _upgradeProgressView.TryGet()) progress->UnsubscribeAll();
    // The widgets stay spawned until the next Set releases them, so their callbacks are cleared to
    // keep a press in between from reaching an unbound panel.
    if (_upgradesPool)
        for (auto* widget : _upgradesPool->SpawnedList()) widget->OnActivated = {};
    if (_origin) _origin->IsLevelUpLocked.RemoveListener(
        EventVariable<bool>::Listener::Of<&BuildingUpgradesPanel::OnBuildingLevelUpLocked>(this));
    else if (_buildingView.TryGet())
        engine::Log::Error("Building view origin == null: building {}", _lastBuildingId);
    _origin = nullptr;
    _buildingView = {};
}

std::vector<BuildingUpgradeWidget*> BuildingUpgradesPanel::Widgets() const {
    return _upgradesPool ? _upgradesPool->SpawnedList() : std::vector<BuildingUpgradeWidget*>{};
}

void BuildingUpgradesPanel::Set(BuildingView& view) {
    // The order counts. Unsubscribe needs the old _origin to take its listener off, and Init must
    // have made the pool before ReleaseAll uses it. A selection still waiting for the next update
    // is stopped so that it cannot act on the new building's row.
    Unsubscribe();
    Init();
    RoutineHelper::Stop(_selectRoutine);
    // A new binding starts with nothing selected, whatever the last building had.
    _selectedUpgradeId.clear();
    _activeWidget = {};
    _buildingView = &view;
    _origin = view.Origin();
    // Stored before the origin is checked, so that later error messages can name the building even
    // when the binding failed.
    _lastBuildingId = view.BuildingId;
    if (!_origin) {
        engine::Log::Error("Building view origin == null: building {}", view.BuildingId);
        return;
    }
    _origin->IsLevelUpLocked.AddListener(
        EventVariable<bool>::Listener::Of<&BuildingUpgradesPanel::OnBuildingLevelUpLocked>(this), true);
    _upgradesPool->ReleaseAll();
    auto add = [this](const std::string& id, const Sprite& icon) -> BuildingUpgradeWidget* {
        auto* widget = _upgradesPool->GetView(true);
        if (!widget) return nullptr;
        // The spawned list already contains this widget, so size - 1 is its own place: 0 for the
        // first, 1 for the second. The order on screen then matches the indices that
        // SelectUpgradeAt takes.
        widget->Transform().SetSiblingIndex(static_cast<int>(_upgradesPool->SpawnedList().size()) - 1);
        widget->SetName(id);
        widget->SetIcon(icon);
        widget->OnActivated = engine::Bind<&BuildingUpgradesPanel::OnWidgetActivated>(this);
        return widget;
    };
    // The building's widget is added first and the upgrades follow in the order of Entries.
    // BaseBuildingMenu's index helpers count the same way, 0 for the building and k + 1 for an
    // upgrade, so a change of order here has to be made there as well.
    if (auto* widget = add(view.BuildingId, _icons ? _icons->BuildingIconForPanel() : Sprite{})) UpdateBuildingWidget(*widget);
    for (const auto& [id, level] : _origin->Upgrades.Entries()) {
        (void)level;
        Sprite icon;
        if (auto found = _origin->UpgradeIcons.find(id); found != _origin->UpgradeIcons.end() && _icons)
            icon = _icons->GetBuildingUpgradeIcon(found->second).value_or(Sprite{});
        if (auto* widget = add(id, icon)) UpdateUpgradeWidget(*widget, id);
    }
    UpdateProgress();
    if (auto* hint = _hintClickElement.TryGet()) hint->SetAndRegisterId(engine::EnumName(_origin->BuildingViewType()));
}

// Puts the selection off to the next update and stops one that is still waiting, so of several
// calls within one update only the last takes effect. An index outside the row does nothing and
// leaves a waiting selection in place.
void BuildingUpgradesPanel::SelectUpgradeAt(std::int32_t index) {
    auto widgets = Widgets();
    if (index < 0 || index >= static_cast<std::int32_t>(widgets.size())) return;
    // Held as a Ref to the widget and not as an index, so a widget that is gone by the next update
    // is simply skipped.
    engine::Ref<BuildingUpgradeWidget> target(widgets[static_cast<std::size_t>(index)]);
    RoutineHelper::Stop(_selectRoutine);
    _selectRoutine = RoutineExtensions::NextUpdate(this, engine::Delegate<void()>::Unowned([this, target] {
        // Dropped before Activate runs, because this routine has already fired and a later Stop
        // has nothing left to cancel.
        _selectRoutine = {};
        if (auto* widget = target.TryGet()) {
            widget->Activate();
            ScrollToWidget(*widget);
        }
    }));
}

bool BuildingUpgradesPanel::IsSelectedBuilding() const { return _origin && _selectedUpgradeId == _origin->BuildingId; }

bool BuildingUpgradesPanel::IsEnoughEnergyFor(float requirement) const {
    // A step that needs no extra energy, or lowers the consumption, passes without asking the
    // energy system. A positive need counts as not met when that system is missing.
    if (requirement <= 0.0f) return true;
    return _energy ? _energy->IsEnoughEnergy(requirement) : false;
}

CurrencyType BuildingUpgradesPanel::StepCurrency(const BuildingViewOrigin& origin, const std::string& upgradeId) {
    const std::int32_t count = LevelCount(origin, upgradeId);
    // Must come before the clamp: with a count of 0 the upper bound would be -1, below the lower
    // bound, which std::clamp does not allow.
    if (count <= 0) return CurrencyType::Soft;
    // At the top there is no next step, so the last record decides the currency: with 3 records,
    // level 3 is clamped to index 2.
    const std::int32_t next = std::clamp(origin.UpgradeLevel(upgradeId), 0, count - 1);
    const auto* level = LevelAt(origin, upgradeId, next);
    return level ? level->Info.CurrencyType : CurrencyType::Soft;
}

// Only the difference between two steps is needed, since the current level's consumption is
// already in use. If the current record consumes 5 and the next 8, the result is 3. At level 0
// there is no current record and the full 8 counts; at the top level the result is 0. It is
// negative when the next step consumes less.
float BuildingUpgradesPanel::UpgradeEnergyRequirement(const BuildingViewOrigin& origin, const std::string& upgradeId) {
    const std::int32_t level = origin.UpgradeLevel(upgradeId);
    const auto* next = LevelAt(origin, upgradeId, level);
    if (!next) return 0.0f;
    const auto* current = LevelAt(origin, upgradeId, level - 1);
    return next->StatWithBonus(BuildingStatType::EnergyConsumption) -
           (current ? current->StatWithBonus(BuildingStatType::EnergyConsumption) : 0.0f);
}

// Depends only on its arguments and the origin. Completion is tested before running work, so a
// building at its top level reads as fully upgraded even if its timer is above 0. An upgrade at
// level 1 of 3 is UpgradeSimple, or one of the two research states if it is a research.
BuildingMenuState BuildingUpgradesPanel::StateOf(const BuildingViewOrigin& origin, const std::string& selectedId,
                                                 bool isResearch, bool researchRunning) {
    if (selectedId == origin.BuildingId) {
        if (origin.CurrentBuildingLevel.Value() >= BuildingLevelCount(origin)) return BuildingMenuState::BuildingFullyUpgraded;
        if (origin.ConstructionTimer.Value() > 0) return BuildingMenuState::BuildingUpgrading;
        return BuildingMenuState::BuildingSimple;
    }
    if (origin.UpgradeLevel(selectedId) >= LevelCount(origin, selectedId)) return BuildingMenuState::UpgradeFullyUpgraded;
    if (!isResearch) return BuildingMenuState::UpgradeSimple;
    return researchRunning ? BuildingMenuState::ResearchUpgrading : BuildingMenuState::ResearchSimple;
}

void BuildingUpgradesPanel::UpdateCurrentState() {
    // With nothing selected the earlier state stays as it was, so _buildingMenuState has meaning
    // only together with a selected id.
    if (!_origin || _selectedUpgradeId.empty()) return;
    auto building = _buildings ? _buildings->GetBuildingById(_origin->BuildingId) : nullptr;
    const bool isResearch = building && !IsSelectedBuilding() && building->IsResearchUpgrade(_selectedUpgradeId);
    const bool running = isResearch && _research && _research->IsResearchInProgress(_selectedUpgradeId);
    _buildingMenuState = StateOf(*_origin, _selectedUpgradeId, isResearch, running);
}

// Needs a bound _origin and does not test it; Set and UpdateWidgets do so before calling.
void BuildingUpgradesPanel::UpdateBuildingWidget(BuildingUpgradeWidget& widget) {
    const std::int32_t level = _origin->CurrentBuildingLevel.Value();
    const std::int32_t count = BuildingLevelCount(*_origin);
    // The flag drives the arrow and the first-purchase mark, so it demands everything at once: a
    // level left, enough soft currency, enough energy and no lock. Without the currency system it
    // stays false.
    const bool available = level < count && _currency &&
                           _currency->IsEnoughCurrency(CurrencyType::Soft, static_cast<float>(_origin->GetBuildingLevelUpCost())) &&
                           IsEnoughEnergyFor(_origin->BuildingEnergyConsumption()) && !_origin->IsLevelUpLocked.Value();
    widget.Set(_origin->BuildingId, _origin->BuildingId, level, count, false, available);
    widget.RegisterForTutorial(_origin->BuildingId);
}

void BuildingUpgradesPanel::UpdateUpgradeWidget(BuildingUpgradeWidget& widget, const std::string& id) {
    const std::int32_t level = _origin->UpgradeLevel(id);
    // At least 1, so that an upgrade without records does not count as complete at level 0. The
    // test 0 >= 1 fails, LevelAt then finds no next step, and available stays false.
    const std::int32_t count = std::max(LevelCount(*_origin, id), 1);
    const CurrencyType currency = StepCurrency(*_origin, id);
    bool available = false;
    if (level >= count) {
        available = !_origin->IsUpgradeLockedByLevel(id);
    } else if (const auto* next = LevelAt(*_origin, id, level)) {
        available = _currency && _currency->IsEnoughCurrency(currency, static_cast<float>(next->Info.PurchasePrice)) &&
                    IsEnoughEnergyFor(UpgradeEnergyRequirement(*_origin, id)) && !_origin->IsUpgradeLockedByLevel(id);
    }
    widget.Set(id, _origin->BuildingId, level, count, currency == CurrencyType::Hard, available);
    widget.RegisterForTutorial(id);
}

void BuildingUpgradesPanel::UpdateWidgets() {
    if (!_origin) return;
    for (auto* widget : Widgets()) {
        if (widget->UpgradeId == _origin->BuildingId)
            UpdateBuildingWidget(*widget);
        else
            UpdateUpgradeWidget(*widget, widget->UpgradeId);
    }
}

void BuildingUpgradesPanel::UpdateProgress() {
    if (!_origin) return;
    const float progress = std::clamp(_origin->GetFullUpgradesProgress(false), 0.0f, 1.0f);
    // Rounded down, so that 100% appears only when everything is done: a progress of 0.999 reads
    // as 99%.
    if (auto* text = _progressStatusText.TryGet())
        text->SetText(std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%");
    if (auto* image = _progressStatusImage.TryGet()) image->FillAmount = progress;
}

void BuildingUpgradesPanel::OnWidgetActivated(const std::string& upgradeId) {
    // The id and the state derived from it come first, because the calls below read these members
    // to draw the details, aim the camera and set up the button.
    _selectedUpgradeId = upgradeId;
    UpdateCurrentState();
    ShowUpgradeInfo(upgradeId);
    UpdateCamera();
    _activeWidget = {};
    // Each widget is told its state, so the previous selection goes off in the same pass that puts
    // the new one on. If no widget carries the id, _activeWidget stays empty and nothing scrolls.
    for (auto* widget : Widgets()) {
        const bool selected = widget->UpgradeId == upgradeId;
        widget->SetToggleState(selected);
        if (selected) _activeWidget = widget;
    }
    UpdateUpgradeButton();
    if (auto* active = _activeWidget.TryGet()) ScrollToWidget(*active);
}

// Expects UpdateCurrentState to have run for this id, since the progress part is drawn from
// _buildingMenuState and not from the argument.
void BuildingUpgradesPanel::ShowUpgradeInfo(const std::string& upgradeId) {
    auto* view = _buildingView.TryGet();
    if (!view || !_origin) {
        engine::Log::Error("BuildingUpgradesPanel: building view == null. Last building ID was {}", _lastBuildingId);
        return;
    }
    ActualizeUpgradeProgressState();
    auto setText = [](const engine::Ref<engine::Label>& ref, LocalizationPair pair) {
        if (auto* label = ref.TryGet()) LocalizationUtils::Current().SetLocalizeText(*label, std::move(pair));
    };
    auto levelPair = [](std::int32_t level) {
        return LocalizationPair{.Key = "LevelN", .ESheet = ESheet::Common,
                                .SubArray = std::vector<Utils::FormatArg>{std::int64_t{level}}};
    };
    Sprite icon;
    if (upgradeId == _origin->BuildingId) {
        setText(_selectedUpgradeNameText, {.Key = _origin->LocalizeId, .ESheet = ESheet::Buildings});
        setText(_selectedUpgradeDescrText, {.Key = _origin->LocalizeId + ".Description", .ESheet = ESheet::Buildings});
        setText(_selectedUpgradeLevelText, levelPair(_origin->CurrentBuildingLevel.Value()));
        if (auto* stats = _upgradeStatsPanel.TryGet()) stats->Set(_origin, nullptr, nullptr);
        if (_icons) icon = _icons->BuildingIconForPanel();
    } else {
        const std::int32_t level = _origin->UpgradeLevel(upgradeId);
        // Capped at the number of records, so that shown - 1 below stays a valid index. Level 5
        // with 3 records is shown as 3 and reads record 2.
        const std::int32_t shown = std::min(level, LevelCount(*_origin, upgradeId));
        auto loc = _origin->UpgradeLocalizations.find(upgradeId);
        // An upgrade without a text key of its own uses its id as the key.
        const std::string key = loc != _origin->UpgradeLocalizations.end() ? loc->second : upgradeId;
        setText(_selectedUpgradeNameText, {.Key = key, .ESheet = ESheet::BuildingUpgrades});
        setText(_selectedUpgradeDescrText, {.Key = key + ".Description", .ESheet = ESheet::BuildingUpgradesDescr});
        setText(_selectedUpgradeLevelText, levelPair(shown));
        if (auto* stats = _upgradeStatsPanel.TryGet()) {
            auto levels = _origin->UpgradeLevels.find(upgradeId);
            engine::Shared<BuildingUpgradeLevelInfoWrapper> current, next;
            if (levels != _origin->UpgradeLevels.end()) {
                // At level 1 of 3 the stats compare record 0 with record 1. At level 0 there is no
                // current record, and at level 3 no next one, so the panel gets null for that
                // side.
                if (shown - 1 >= 0) current = levels->second[static_cast<std::size_t>(shown - 1)];
                if (level < LevelCount(*_origin, upgradeId)) next = levels->second[static_cast<std::size_t>(shown)];
            }
            stats->Set(_origin, current, next);
        }
        if (auto found = _origin->UpgradeIcons.find(upgradeId); found != _origin->UpgradeIcons.end() && _icons)
            icon = _icons->GetBuildingUpgradeIcon(found->second).value_or(Sprite{});
    }
    if (auto* image = _selectedUpgradeIcon.TryGet(); image && !icon.empty()) image->Svg = icon;
    UpdateUpgradeButton();
}

// Gives 0 when the research service is missing or no slot runs the selected upgrade.
std::int32_t BuildingUpgradesPanel::SelectedResearchSecondsLeft() const {
    auto* slot = _research ? _research->SlotById(_selectedUpgradeId) : nullptr;
    return slot ? slot->TimeLeft() : 0;
}

void BuildingUpgradesPanel::ActualizeUpgradeProgressState() {
    auto* progress = _upgradeProgressView.TryGet();
    if (!progress || !_origin) return;
    // The same view serves constructions, researches and plain requirements, so the timers of the
    // last selection go before a new one is attached.
    progress->UnsubscribeAll();
    // Shown again before the switch, because the fully upgraded states and UpdateUpgradeButton
    // hide it.
    progress->Owner().SetActive(true);
    switch (_buildingMenuState) {
        case BuildingMenuState::BuildingSimple: {
            // The current level is the index of the next step: at level 2 the time comes from
            // BuildingLevels[2], the step to level 3. Outside the list the time is 0.
            const std::int32_t next = _origin->CurrentBuildingLevel.Value();
            const float time = next >= 0 && next < BuildingLevelCount(*_origin)
                                   ? static_cast<float>(_origin->BuildingLevels[static_cast<std::size_t>(next)].BuildingTime)
                                   : 0.0f;
            progress->SetBuildingUpgradeRequirements(time, _origin->BuildingLevelUpEnergyConsumption.Value());
            break;
        }
        case BuildingMenuState::BuildingUpgrading: {
            const std::int32_t whole = _origin->WholeBuildingConstructionTime();
            progress->SetTimeLeft(static_cast<float>(_origin->ConstructionTimeLeft()), static_cast<float>(whole));
            progress->SubscribeOnBuildingTimer(_origin->BuildingId, whole);
            break;
        }
        case BuildingMenuState::BuildingFullyUpgraded:
        case BuildingMenuState::UpgradeFullyUpgraded: progress->Owner().SetActive(false); break;
        case BuildingMenuState::UpgradeSimple:
            // A plain upgrade is bought at once: only its energy need is shown, not a duration.
            progress->SetUpgradeRequirements(0.0f, UpgradeEnergyRequirement(*_origin, _selectedUpgradeId));
            break;
        case BuildingMenuState::ResearchSimple:
            progress->SetUpgradeRequirements(static_cast<float>(_origin->GetUpgradeTime(_selectedUpgradeId)),
                                             UpgradeEnergyRequirement(*_origin, _selectedUpgradeId));
            break;
        case BuildingMenuState::ResearchUpgrading:
            // The state was worked out earlier and the slot may be gone by now; without one, no
            // timer is attached.
            if (_research && _research->SlotById(_selectedUpgradeId)) {
                const std::int32_t whole = _origin->GetUpgradeTime(_selectedUpgradeId);
                progress->SetTimeLeft(static_cast<float>(SelectedResearchSecondsLeft()), static_cast<float>(whole));
                progress->SubscribeOnResearchTimer(_selectedUpgradeId, whole);
            }
            break;
        default: break;
    }
}

// Tries three targets in turn: the building's own camera target, for the building itself or an
// upgrade locked by level; then the upgrade's view; then the whole building. SelectedUpgradeView
// is filled only in the second case and emptied in the others. It is kept up to date even when
// there is no camera.
void BuildingUpgradesPanel::UpdateCamera() {
    auto* view = _buildingView.TryGet();
    auto* camera = GameCamera::Instance();
    auto& selected = ViewCommonVars::Current().SelectedUpgradeView;
    if (!view || !_origin) return;
    if (IsSelectedBuilding() || _origin->IsUpgradeLockedByLevel(_selectedUpgradeId)) {
        if (auto* target = view->GetCustomCameraTarget()) {
            if (camera) camera->SwitchToViewTarget(*target, true);
            selected = engine::Ref<BuildingUpgradeView>();
            return;
        }
    }
    if (!IsSelectedBuilding()) {
        if (auto* upgradeView = view->GetUpgradeView(_selectedUpgradeId)) {
            if (camera) {
                if (auto* target = upgradeView->GetCustomCameraTarget())
                    camera->SwitchToViewTarget(*target, true);
                else
                    camera->SwitchToViewTransform(upgradeView->Owner(), true);
            }
            selected = engine::Ref<BuildingUpgradeView>(upgradeView);
            return;
        }
    }
    if (camera) camera->SwitchToViewTransform(view->Owner(), true);
    selected = engine::Ref<BuildingUpgradeView>();
}

// Returns the currency along with the answer, so that a press that fails can show the hint for the
// right balance. Running work is priced in hard currency by the seconds left; otherwise the price
// of the next step counts.
UpgradeCurrencyCheck BuildingUpgradesPanel::IsEnoughCurrencyForUpgrade(const std::string& id) const {
    if (!_origin) return {};
    auto balanceCovers = [this](CurrencyType type, float price) { return _currency && _currency->IsEnoughCurrency(type, price); };
    auto skipCost = [this](float seconds) { return _skip ? static_cast<float>(_skip->GetSkipCost(seconds)) : 0.0f; };
    if (id == _origin->BuildingId) {
        if (_origin->IsBuildingUnderConstruction())
            return {balanceCovers(CurrencyType::Hard, skipCost(static_cast<float>(_origin->ConstructionTimeLeft()))),
                    CurrencyType::Hard};
        // A building at its top level has nothing left to pay for, so price does not hold it back.
        if (_origin->CurrentBuildingLevel.Value() >= BuildingLevelCount(*_origin)) return {true, CurrencyType::Soft};
        return {balanceCovers(CurrencyType::Soft, static_cast<float>(_origin->GetBuildingLevelUpCost())), CurrencyType::Soft};
    }
    if (_research && _research->IsResearchInProgress(id)) {
        auto* slot = _research->SlotById(id);
        return {slot && balanceCovers(CurrencyType::Hard, skipCost(static_cast<float>(slot->TimeLeft()))), CurrencyType::Hard};
    }
    const CurrencyType currency = StepCurrency(*_origin, id);
    const std::int32_t level = _origin->UpgradeLevel(id);
    if (const auto* next = LevelAt(*_origin, id, level)) {
        if (!balanceCovers(currency, static_cast<float>(next->Info.PurchasePrice))) return {false, currency};
    }
    // Enough also covers the level lock: a step that the balance covers is still refused here
    // while its building's level is too low. At the top level there is no price to test, and the
    // lock alone decides.
    return {!_origin->IsUpgradeLockedByLevel(id), currency};
}

void BuildingUpgradesPanel::SetUpgradeButtonText() {
    auto* button = _upgradeButton.TryGet();
    if (!button || !_origin) return;
    // Turns the button into the paid finish of running work, with the cost taken from the seconds
    // left and no energy need. It clears IsLocked, which UpdateUpgradeButton then sets again from
    // the balance.
    auto finish = [&](float seconds) {
        button->SetMainText({.Key = "Finish", .ESheet = ESheet::Common});
        button->IsLocked = false;
        button->Set(CurrencyType::Hard, _skip ? static_cast<float>(_skip->GetSkipCost(seconds)) : 0.0f, 0);
    };
    if (_buildingMenuState == BuildingMenuState::ResearchUpgrading) return finish(static_cast<float>(SelectedResearchSecondsLeft()));
    if (_buildingMenuState == BuildingMenuState::BuildingUpgrading)
        return finish(static_cast<float>(_origin->ConstructionTimeLeft()));
    // Level 0 means the upgrade is not owned yet, hence "Buy". The building's own step reads
    // "Upgrade" even at level 0.
    const bool buy = !IsSelectedBuilding() && _origin->UpgradeLevel(_selectedUpgradeId) == 0;
    button->SetMainText({.Key = buy ? "Buy" : "Upgrade", .ESheet = ESheet::Common});
}

// Chooses among four looks: everything hidden without a selection, the full state when nothing is
// left in the building, the next panel when only the selected item is complete, and otherwise the
// purchase panel with its price and lock. Each path sets the roots it needs explicitly, since the
// previous look may have left them on.
void BuildingUpgradesPanel::UpdateUpgradeButton() {
    auto* view = _buildingView.TryGet();
    if (!view || !_origin || _selectedUpgradeId.empty()) {
        Show(_upgradeBtnRoot, false);
        Show(_upgradesFullStateRoot, false);
        return;
    }
    const std::int32_t level = _origin->CurrentBuildingLevel.Value();
    const std::int32_t count = BuildingLevelCount(*_origin);
    const float progress = _origin->GetFullUpgradesProgress(false);
    auto* progressView = _upgradeProgressView.TryGet();
    // Both parts are needed. A building at its top level with upgrades still open has a progress
    // below 1 and goes on to the checks below.
    if (level >= count && progress == 1.0f) {
        Show(_upgradesFullStateRoot, true);
        Show(_upgradeBtnRoot, false);
        Show(_purchasePanel, false);
        Show(_nextPanel, false);
        if (progressView) progressView->Owner().SetActive(false);
        return;
    }
    Show(_upgradeBtnRoot, true);
    const bool selectedComplete = IsSelectedBuilding() ? level >= count
                                                       : _origin->UpgradeLevel(_selectedUpgradeId) >=
                                                             LevelCount(*_origin, _selectedUpgradeId);
    if (selectedComplete) {
        Show(_upgradesFullStateRoot, false);
        Show(_purchasePanel, false);
        if (progressView) progressView->Owner().SetActive(false);
        Show(_nextPanel, true);
        return;
    }
    // Has to run before the lock is worked out, because its finish branch resets IsLocked to false
    // and would otherwise undo the result.
    SetUpgradeButtonText();
    Show(_upgradesFullStateRoot, false);
    Show(_nextPanel, false);
    Show(_purchasePanel, true);
    auto* button = _upgradeButton.TryGet();
    if (!button) return;
    const auto check = IsEnoughCurrencyForUpgrade(_selectedUpgradeId);
    if (IsSelectedBuilding()) {
        // During a construction the finish price that SetUpgradeButtonText has just put on the
        // button must stay, so the level-up price is set only when none is running.
        if (!_origin->IsBuildingUnderConstruction())
            button->Set(CurrencyType::Soft, static_cast<float>(_origin->GetBuildingLevelUpCost()),
                        _origin->BuildingLevelUpEnergyConsumption.Value());
        button->IsLocked = _origin->IsLevelUpLocked.Value() || !check.Enough;
        // Called directly, not just as a listener, because SetLevelRequirements may have filled
        // the same widget for an upgrade selected before.
        OnBuildingLevelUpLocked(_origin->IsLevelUpLocked.Value());
    } else if (_buildingMenuState == BuildingMenuState::ResearchUpgrading) {
        button->IsLocked = !check.Enough;
    } else {
        SetLevelRequirements(_selectedUpgradeId);
        const float energy = UpgradeEnergyRequirement(*_origin, _selectedUpgradeId);
        // Any one reason locks the button: the price, the building's level or the energy. A need
        // of 0 or less never locks it, as IsEnoughEnergyFor lets it pass.
        button->IsLocked = !check.Enough || _origin->IsUpgradeLockedByLevel(_selectedUpgradeId) || !IsEnoughEnergyFor(energy);
        button->Set(StepCurrency(*_origin, _selectedUpgradeId),
                    static_cast<float>(_origin->GetBuildingUpgradeCostForLevel(_selectedUpgradeId,
                                                                               _origin->UpgradeLevel(_selectedUpgradeId))),
                    energy);
    }
    // The lock is drawn from the flag set above.
    button->UpdateButton();
}

// Serves both as the listener of IsLevelUpLocked and as a plain redraw from UpdateUpgradeButton.
// The research shown belongs to the next step, so its index is the current level; when unlocked,
// or with no next step, the requirement is reset to None.
void BuildingUpgradesPanel::OnBuildingLevelUpLocked(bool locked) {
    auto* requirements = _requirements.TryGet();
    if (!requirements || !_origin) return;
    const std::int32_t next = _origin->CurrentBuildingLevel.Value();
    if (locked && next >= 0 && next < BuildingLevelCount(*_origin)) {
        const auto& level = _origin->BuildingLevels[static_cast<std::size_t>(next)];
        requirements->SetResearch(level.ResearchTypeRequired, level.ResearchLevelRequired);
    } else {
        requirements->SetResearch(ResearchType::None, 1);
    }
}

void BuildingUpgradesPanel::SetLevelRequirements(const std::string& id) {
    auto* requirements = _requirements.TryGet();
    if (!requirements || !_origin) return;
    const auto* next = LevelAt(*_origin, id, _origin->UpgradeLevel(id));
    const bool locked = _origin->IsUpgradeLockedByLevel(id);
    // The name is passed only while the building's level is too low; an empty one stands for no
    // lock. With no next step the required level is 0.
    requirements->Set(locked ? _origin->LocalizeId : std::string(), next ? next->Info.RoomLevelRequired : 0, _origin->BuildingId,
                      _origin->BuildingViewType());
}

void BuildingUpgradesPanel::PublishRequirementHint() const {
    if (_origin && _origin->BuildingViewType() == BuildingViewType::Service)
        ViewEventBus::Publish(EventRequestShowHintOnServiceRequirementsPanel{});
    else
        ViewEventBus::Publish(EventRequestShowHintOnRoomRequirementsPanel{});
}

// Tests everything again at the press instead of trusting the button's look. A test that fails
// publishes a hint that points at what is lacking, and a request goes out only when the tests
// pass.
void BuildingUpgradesPanel::Btn_PurchaseUpgrade() {
    if (!_buildingView.TryGet() || !_origin) {
        engine::Log::Error("BuildingUpgradesPanel: building view == null");
        return;
    }
    const std::string buildingId = _origin->BuildingId;
    // The confirmation may come after the panel is gone, so the callback holds a Ref and checks
    // it.
    auto confirm = [ref = engine::Ref<BuildingUpgradesPanel>(this)] {
        if (auto* panel = ref.TryGet()) panel->OnBuildingUpgraded();
    };
    if (IsSelectedBuilding()) {
        // During a construction this check covers the price of finishing at once, and otherwise
        // the level-up price. One balance test therefore serves both the boost and the level-up
        // request below.
        const auto check = IsEnoughCurrencyForUpgrade(buildingId);
        if (!check.Enough) {
            ViewEventBus::Publish(EventRequestShowHintOnCurrencyPanel{.CurrencyType = check.Currency});
        } else if (_origin->IsBuildingUnderConstruction()) {
            ViewEventBus::Publish(EventBoostBuildingLevelUpWithHardCurrency{.BuildingId = buildingId});
        } else if (_origin->IsLevelUpLocked.Value()) {
            PublishRequirementHint();
        } else {
            ViewEventBus::Publish(EventRequestTryingBuildingLevelUp{.BuildingId = buildingId, .ConfirmCallback = confirm});
        }
        return;
    }
    const std::string upgradeId = _selectedUpgradeId;
    EventRequestTryingBuildingUpgrade request{.BuildingId = buildingId, .UpgradeId = upgradeId, .ConfirmCallback = confirm};
    if (_origin->UpgradeLevel(upgradeId) >= LevelCount(*_origin, upgradeId)) {
        ViewEventBus::Publish(request);
        return;
    }
    // A running research goes straight to its gem finish: the energy and level checks are for starting one.
    const bool running = _research && _research->IsResearchInProgress(upgradeId);
    const auto check = IsEnoughCurrencyForUpgrade(upgradeId);
    // The order decides which hint appears: energy, then the building's level, then currency. The
    // level has to come before check.Enough, which is also false for a level lock; the other way
    // round, a player with enough money would be sent to the currency panel.
    if (!running && !IsEnoughEnergyFor(UpgradeEnergyRequirement(*_origin, upgradeId))) {
        ViewEventBus::Publish(EventRequestShowHintOnCurrencyPanelEnergy{});
    } else if (!running && _origin->IsUpgradeLockedByLevel(upgradeId)) {
        PublishRequirementHint();
    } else if (check.Enough) {
        ViewEventBus::Publish(request);
    } else {
        ViewEventBus::Publish(EventRequestShowHintOnCurrencyPanel{.CurrencyType = check.Currency});
    }
}

// Activating the same widget again runs the whole selection path, so state, details, camera and
// button all take in the step just bought.
void BuildingUpgradesPanel::OnBuildingUpgraded() {
    if (auto* widget = _activeWidget.TryGet()) widget->Activate();
}

void BuildingUpgradesPanel::ScrollToWidget(BuildingUpgradeWidget& widget) {
    auto* scroll = _scrollRect.TryGet();
    auto* mask = _scrollMaskRect.TryGet();
    auto* rect = widget.RectTransform();
    if (!scroll || !mask || !rect) return;
    const glm::vec2 target = ScrollRectUtils::GetRectNormalizedPosition(*rect, *scroll, *mask, ScrollRectCentering::Top);
    // A quick selection after another starts from wherever the running scroll has got to.
    if (_scrollTweener.IsActive()) _scrollTweener.Kill();
    // The tween works through a Ref, so a step that comes after the scroll view is gone does
    // nothing.
    const engine::Ref<engine::ScrollView> ref(scroll);
    _scrollTweener = engine::Tweens::To<glm::vec2>(
                         [ref] { return ref ? ref->NormalizedPosition() : glm::vec2(0); },
                         [ref](const glm::vec2& position) {
                             if (ref) ref->SetNormalizedPosition(position);
                         },
                         target, kScrollSeconds)
                         .SetEase(engine::Ease::OutCubic)
                         .SetTarget(*this);
}

void BuildingUpgradesPanel::UpdateAll() {
    // The state comes first because the button and the details are drawn from it. The button is
    // updated on its own as well, since ShowUpgradeInfo is skipped without a selection and the
    // purchase root must then be hidden.
    UpdateCurrentState();
    UpdateWidgets();
    UpdateProgress();
    UpdateUpgradeButton();
    if (!_selectedUpgradeId.empty()) ShowUpgradeInfo(_selectedUpgradeId);
}

void BuildingUpgradesPanel::OnCurrencyChanged(const EventCurrencyChanged& e) {
    // Only soft currency changes redraw the button, and only while the panel is visible in the
    // hierarchy.
    if (e.Type == CurrencyType::Soft && Owner().ActiveInHierarchy()) UpdateUpgradeButton();
}

void BuildingUpgradesPanel::OnConstructionFinished(const EventBuildingConstructionFinished& e) {
    // The level-up row follows its building's construction, whatever is selected.
    if (_origin && e.BuildingId == _origin->BuildingId) UpdateAll();
}

void BuildingUpgradesPanel::OnUpgradeFinished(const EventBuildingUpgradeFinished& e) {
    if (_origin && e.BuildingId == _origin->BuildingId && e.UpgradeId == _selectedUpgradeId) UpdateAll();
}

void BuildingUpgradesPanel::OnResearchFinished(const EventBuildingResearchFinished& e) {
    if (!_origin) return;
    // The full update is for the selected research alone, but the row and the progress below
    // follow any finished research, including one of another building.
    if (e.BuildingId == _origin->BuildingId && e.ResearchId == _selectedUpgradeId) UpdateAll();
    UpdateWidgets();
    UpdateProgress();
    // UpdateWidgets goes through each widget's Set, which clears its highlight. Activating the
    // stored id again brings the highlight back and redraws the details and the button.
    if (!_selectedUpgradeId.empty()) OnWidgetActivated(_selectedUpgradeId);
}

}  // namespace Tessarn
