/*
 * Fills the Stats tab of the management window with figures from StatisticService: a summary
 * block, plus pooled lines for volunteers and buildings. When the stats panel is enabled it clears
 * the lines it had and builds new ones from freshly fetched lists; disabling it clears them too.
 * The base Initialize of a line stores the data and then calls the virtual CheckItemActive, so a
 * derived override of that runs before the rest of the derived Initialize. A tap comes back
 * through RedirectClicked to the panel, which leads either to the building in the world or to a
 * purchase hint.
 */
#include "game/world/buildings/management/ManagementStatsPanel.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/StatisticService.h"
#include "game/world/buildings/management/ManagementBuildingsPanel.h"
#include "game/world/buildings/management/ManagementServiceStatsPanel.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/buildings/widgets/BuildingStatWidget.h"
#include "game/world/buildings/widgets/UpgradeProgressView.h"

namespace Tessarn {

namespace {
constexpr float kNearZero = 1e-4f;

std::string InterfaceText(const char* key, std::vector<Utils::FormatArg> args = {}) {
    LocalizationPair pair{.Key = key, .ESheet = ESheet::Interface};
    if (!args.empty()) pair.SubArray = std::move(args);
    return LocalizationUtils::ApplyText(pair);
}

// A plain cast of a float outside the integer's range is undefined in C++, so the figure goes
// through the saturating helper first and is widened to 64 bits for the text argument. The text
// comes from the Common sheet, while the other texts here use Interface.
std::string PerDay(float figure) {
    return LocalizationUtils::ApplyText(LocalizationPair{
        .Key = "PerDay", .ESheet = ESheet::Common, .SubArray = std::vector<Utils::FormatArg>{std::int64_t{Utils::SaturatingToInt32(figure)}}});
}

// The pools are built on a GameObject, but the holders are kept as RectTransforms. An unset holder
// gives an empty reference instead of a dereference of null.
engine::Ref<engine::GameObject> ObjectOf(const engine::Ref<engine::RectTransform>& rect) {
    auto* r = rect.TryGet();
    return r ? engine::Ref<engine::GameObject>(&r->Owner()) : engine::Ref<engine::GameObject>();
}
}  // namespace

// ---- Summary ----

void ManagementStatsInfoLine::Describe(engine::ClassBuilder<ManagementStatsInfoLine>& c) {
    c.Field<&ManagementStatsInfoLine::_valueText>("_valueText")
        .Field<&ManagementStatsInfoLine::_iconObject>("_iconObject")
        .Field<&ManagementStatsInfoLine::_defaultColor>("_defaultColor")
        .Field<&ManagementStatsInfoLine::_warningColor>("_warningColor");
}

// Text, tint and icon are all set on each call, so a line that last showed a warning returns to
// its normal look. Passing false for defaultColor selects the warning colour.
void ManagementStatsInfoLine::SetValue(const std::string& value, bool hasIcon, bool defaultColor) {
    if (auto* text = _valueText.TryGet()) {
        text->SetText(value);
        text->Tint = defaultColor ? _defaultColor : _warningColor;
    }
    if (auto* icon = _iconObject.TryGet()) icon->SetActive(hasIcon);
}

void ManagementStatsSummaryPanel::Describe(engine::ClassBuilder<ManagementStatsSummaryPanel>& c) {
    c.Field<&ManagementStatsSummaryPanel::_baseIncomeText>("_baseIncomeText")
        .Field<&ManagementStatsSummaryPanel::_adoptersIncomeText>("_adoptersIncomeText")
        .Field<&ManagementStatsSummaryPanel::_environmentIncomeText>("_environmentIncomeText")
        .Field<&ManagementStatsSummaryPanel::_managersIncomeText>("_managersIncomeText")
        .Field<&ManagementStatsSummaryPanel::_vipIncomeText>("_vipIncomeText")
        .Field<&ManagementStatsSummaryPanel::_totalIncomeText>("_totalIncomeText")
        .Field<&ManagementStatsSummaryPanel::_vaultFillText>("_vaultFillText")
        .Field<&ManagementStatsSummaryPanel::_petsAdoptedText>("_petsAdoptedText")
        .Field<&ManagementStatsSummaryPanel::_petsCurrentText>("_petsCurrentText");
}

// The service is looked up on first use and then kept. While it is missing the lines keep their
// present text, and the next Refresh tries again.
void ManagementStatsSummaryPanel::Refresh() {
    if (!_statisticService) _statisticService = Get::Service<StatisticService>();
    if (!_statisticService) return;
    const ManagementStatsSummaryData data = _statisticService->GetStatisticSummary();
    const auto set = [](const engine::Ref<ManagementStatsInfoLine>& line, const std::string& text, bool icon, bool normal) {
        if (auto* l = line.TryGet()) l->SetValue(text, icon, normal);
    };
    const auto income = [&](const engine::Ref<ManagementStatsInfoLine>& line, float figure) { set(line, PerDay(figure), true, true); };
    // For incomes that may not apply at all. A figure of about zero shows the inactive text
    // without an icon, still in the normal colour; a negative figure such as -5 is shown as an
    // income.
    const auto optional = [&](const engine::Ref<ManagementStatsInfoLine>& line, float figure) {
        if (std::fabs(figure) < kNearZero) set(line, InterfaceText("ManagementWindow.StatsSummaryInactive"), false, true);
        else income(line, figure);
    };
    // These four go through the plain helper, so an income of 0 is still written as a figure and
    // not as inactive.
    income(_baseIncomeText, data.BaseIncome);
    income(_adoptersIncomeText, data.AdopterIncome);
    income(_environmentIncomeText, data.EnvironmentIncome);
    income(_totalIncomeText, data.TotalIncome);
    optional(_managersIncomeText, data.ManagersIncome);
    optional(_vipIncomeText, data.VipIncome);
    // No time left, or a negative time, means the vault is full: the warning colour without an
    // icon. Otherwise the remaining seconds are shown as hours and minutes.
    if (data.VaultFillTimeSeconds <= 0)
        set(_vaultFillText, InterfaceText("ManagementWindow.StatsSummaryFull"), false, false);
    else
        set(_vaultFillText, Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(data.VaultFillTimeSeconds)),
            true, true);
    set(_petsAdoptedText, std::to_string(data.PetsAdopted), true, true);
    set(_petsCurrentText, std::to_string(data.PetsCurrent.x) + "/" + std::to_string(data.PetsCurrent.y), true, true);
}

// ---- Item widgets ----

void ManagementStatsItemBuildingWidget::Describe(engine::ClassBuilder<ManagementStatsItemBuildingWidget>& c) {
    c.Field<&ManagementStatsItemBuildingWidget::_upgradesProgress>("_upgradesProgress")
        .Field<&ManagementStatsItemBuildingWidget::_statWidgets>("_statWidgets")
        .Field<&ManagementStatsItemBuildingWidget::_allowedStats>("_allowedStats");
}

// Walks the allowed list and not the building's stats, which is what fixes the order. With A, B, C
// allowed and values A = 5, B = 0, C = -2, the result is A 5, then C -2. A type listed twice in
// allowed also comes out twice.
std::vector<std::pair<BuildingStatType, float>> ManagementStatsItemBuildingWidget::ShownStats(
    const BuildingViewOrigin& origin, const std::vector<BuildingStatType>& allowed) {
    std::vector<std::pair<BuildingStatType, float>> stats;
    for (BuildingStatType type : allowed) {
        float value = 0;
        if (origin.Stats.TryGetValue(type, value) && std::fabs(value) >= kNearZero) stats.emplace_back(type, value);
    }
    return stats;
}

// The base call takes the data by move, so from there on only _viewOrigin may be read, not the
// parameter. It has also run CheckItemActive already, so the progress view is switched on or off
// before its value is set here.
void ManagementStatsItemBuildingWidget::Initialize(ManagementStatsItemBuildingViewOrigin data) {
    ManagementStatsItemBaseWidget::Initialize(std::move(data));
    const auto& origin = _viewOrigin.BuildingViewOrigin;
    if (auto* progress = _upgradesProgress.TryGet(); progress && origin) progress->UpdateProgress(origin->GetFullUpgradesProgress(false));
    // A line without a building gets an empty list, which makes the loop below hide all its stat
    // widgets.
    const auto stats = origin ? ShownStats(*origin, _allowedStats) : std::vector<std::pair<BuildingStatType, float>>{};
    for (std::size_t i = 0; i < _statWidgets.size(); ++i) {
        auto* widget = _statWidgets[i].TryGet();
        if (!widget) continue;
        // Widgets and stats are paired by index. With four widgets and two stats the last two
        // widgets are hidden; with three widgets and five stats the last two stats are not shown.
        // An inactive building shows none, whatever its values. The hidden case must be set too,
        // because a pooled line may still have widgets switched on from its last use.
        const bool shown = _viewOrigin.IsActive && i < stats.size();
        widget->Owner().SetActive(shown);
        if (shown) widget->Set(stats[i].first, stats[i].second);
    }
}

// The upgrade progress and the description take turns: an active building shows the first, an
// inactive one the second, with the reason the base call has just written. Both are set either
// way, since a reused line may come from the opposite state.
void ManagementStatsItemBuildingWidget::CheckItemActive() {
    ManagementStatsItemBaseWidget::CheckItemActive();
    if (auto* progress = _upgradesProgress.TryGet()) progress->Owner().SetActive(_viewOrigin.IsActive);
    Show(_descriptionText.TryGet(), !_viewOrigin.IsActive);
}

void ManagementStatsItemVolunteerWidget::Describe(engine::ClassBuilder<ManagementStatsItemVolunteerWidget>& c) {
    c.Field<&ManagementStatsItemVolunteerWidget::_interactableTypeImage>("_interactableTypeImage")
        .Field<&ManagementStatsItemVolunteerWidget::_iconBackImage>("_iconBackImage")
        .Field<&ManagementStatsItemVolunteerWidget::_iconBackDefaultColor>("_iconBackDefaultColor")
        .Field<&ManagementStatsItemVolunteerWidget::_iconBackInactiveColor>("_iconBackInactiveColor");
}

// The base call comes before the checks, so the name, picture and active state are filled in even
// when the image, the icon settings or the card is missing.
void ManagementStatsItemVolunteerWidget::Initialize(ManagementStatsItemVolunteerViewOrigin data) {
    ManagementStatsItemBaseWidget::Initialize(std::move(data));
    auto* image = _interactableTypeImage.TryGet();
    const auto* settings = IconSettings::Current();
    const auto& card = _viewOrigin.CardViewOrigin;
    if (!image || !settings || !card) return;
    if (auto icon = settings->InteractableTypeIcons.Get(card->GlobalEconomy.InteractableType)) image->Sprite = *icon;
}

void ManagementStatsItemVolunteerWidget::CheckItemActive() {
    ManagementStatsItemBaseWidget::CheckItemActive();
    if (auto* back = _iconBackImage.TryGet()) back->Tint = _viewOrigin.IsActive ? _iconBackDefaultColor : _iconBackInactiveColor;
    // For an inactive volunteer the base call has already written the reason into the description,
    // and stopping here keeps the workload text from replacing it.
    if (!_viewOrigin.IsActive) return;
    auto* description = _descriptionText.TryGet();
    if (!description) return;
    // A workload of 0.5 reads as efficient with 50 percent. The limits themselves fall outside the
    // range, so 0.75 already reads as inefficient, with 75 percent.
    const char* key = IsEfficient(_viewOrigin.Workload) ? "ManagementWindow.StatsWorkloadEfficient" : "ManagementWindow.StatsWorkloadInefficient";
    Get::LocalizationUtils().SetLocalizeText(
        *description, LocalizationPair{.Key = key, .ESheet = ESheet::Interface,
                                       .SubArray = std::vector<Utils::FormatArg>{std::int64_t{WholePercent(_viewOrigin.Workload)}}});
}

// ---- Stats panel ----

void ManagementStatsPanel::Describe(engine::ClassBuilder<ManagementStatsPanel>& c) {
    c.Field<&ManagementStatsPanel::_volunteerItemsHolder>("_volunteerItemsHolder")
        .Field<&ManagementStatsPanel::_buildingItemsHolder>("_buildingItemsHolder");
}

void ManagementStatsPanel::OnEnable() {
    // Both pools are made together on the first enable, so checking one of them is enough. They
    // stay for later enables, and their widgets are reused.
    if (!_itemsPoolVolunteer) {
        _itemsPoolVolunteer = std::make_unique<ViewPool<ManagementStatsItemVolunteerWidget>>(
            ObjectOf(_volunteerItemsHolder), TemplatePath::UI_ManagementStatsItemVolunteer);
        _itemsPoolBuilding = std::make_unique<ViewPool<ManagementStatsItemBuildingWidget>>(
            ObjectOf(_buildingItemsHolder), TemplatePath::UI_ManagementStatsItemRoom);
    }
    if (!_statisticService) _statisticService = Get::Service<StatisticService>();
    // Clearing comes before the service check, so without a service the panel is empty and does
    // not show old lines. It must also come before the Init calls, which add lines and do not
    // remove earlier ones.
    UnsubscribeAndReleaseAll();
    if (!_statisticService) return;
    InitVolunteers(_statisticService->GetVolunteersStatistics());
    InitBuildings(_statisticService->GetBuildingsStatistics());
}

void ManagementStatsPanel::InitVolunteers(const std::vector<ManagementStatsItemVolunteerViewOrigin>& list) {
    if (!_itemsPoolVolunteer) return;
    for (const auto& item : list) {
        auto* widget = _itemsPoolVolunteer->GetView(true);
        // When the pool gives no widget, the rest of the list is left out.
        if (!widget) break;
        widget->Initialize(item);
        // Each line taken from the pool gets one handler here, and UnsubscribeAndReleaseAll takes
        // it off again. Without that pairing a reused widget would hold the handler twice and one
        // tap would redirect twice.
        widget->RedirectClicked.Add(engine::Bind<&ManagementStatsPanel::OnVolunteerRedirect>(this));
    }
}

void ManagementStatsPanel::InitBuildings(const std::vector<ManagementStatsItemBuildingViewOrigin>& list) {
    if (!_itemsPoolBuilding) return;
    for (const auto& item : list) {
        auto* widget = _itemsPoolBuilding->GetView(true);
        if (!widget) break;
        if (item.BuildingViewOrigin) widget->SetName(item.BuildingViewOrigin->BuildingId);
        widget->Initialize(item);
        widget->RedirectClicked.Add(engine::Bind<&ManagementStatsPanel::OnBuildingRedirect>(this));
    }
}

// Handlers are removed while SpawnedList still gives the lines in use; only then do those lines go
// back to the pool. A pool that has not been made yet is skipped, so the call is harmless before
// the first enable.
void ManagementStatsPanel::UnsubscribeAndReleaseAll() {
    if (_itemsPoolVolunteer) {
        for (auto* widget : _itemsPoolVolunteer->SpawnedList())
            widget->RedirectClicked.Remove(engine::Bind<&ManagementStatsPanel::OnVolunteerRedirect>(this));
        _itemsPoolVolunteer->ReleaseAll();
    }
    if (_itemsPoolBuilding) {
        for (auto* widget : _itemsPoolBuilding->SpawnedList())
            widget->RedirectClicked.Remove(engine::Bind<&ManagementStatsPanel::OnBuildingRedirect>(this));
        _itemsPoolBuilding->ReleaseAll();
    }
}

// Gives an empty list until the first enable has made the pool.
std::vector<ManagementStatsItemBuildingWidget*> ManagementStatsPanel::BuildingWidgets() const {
    return _itemsPoolBuilding ? _itemsPoolBuilding->SpawnedList() : std::vector<ManagementStatsItemBuildingWidget*>{};
}

std::vector<ManagementStatsItemVolunteerWidget*> ManagementStatsPanel::VolunteerWidgets() const {
    return _itemsPoolVolunteer ? _itemsPoolVolunteer->SpawnedList() : std::vector<ManagementStatsItemVolunteerWidget*>{};
}

void ManagementStatsPanel::OnVolunteerRedirect(const ManagementStatsItemVolunteerViewOrigin& item) {
    RedirectToBuilding(item.WorkBuilding, true);
}

// The line carries the building's view data, not the building, so the building is looked up by its
// id. A line without that data ignores the tap.
void ManagementStatsPanel::OnBuildingRedirect(const ManagementStatsItemBuildingViewOrigin& item) {
    auto* buildings = Get::Service<BuildingsSystem>();
    if (!buildings || !item.BuildingViewOrigin) return;
    RedirectToBuilding(buildings->GetBuildingById(item.BuildingViewOrigin->BuildingId), false);
}

void ManagementStatsPanel::RedirectToBuilding(const engine::Shared<Building>& building, bool showVolunteers) {
    // A volunteer whose post is missing has no building to lead to.
    if (!building) return;
    // Both conditions must hold. A building in any other state goes to the hint at the end.
    if (building->IsOpenAndReadyForInteractions() && building->State() == BuildingState::Open) {
        // The view is fetched before the window is closed, so nothing after the close reads the
        // building again. If the lookup finds nothing, the event still goes out with an empty
        // view.
        engine::Ref<BuildingView> view;
        Get::ViewVars().BuildingViews.TryGetValue(building->BuildingId, view);
        if (auto* manager = PopupSystem::PopupManager::Instance())
            manager->HidePopupByType(PopupSystem::PopupType::ManagementWindow);
        if (showVolunteers)
            ViewEventBus::Publish(EventBuildingViewEmployeeSelection{.View = view});
        else
            ViewEventBus::Publish(EventBuildingViewSelection{.View = view});
        return;
    }
    // The hint finds its row by EconomyId, not by the BuildingId used for the view above. The
    // management window is not closed on this path.
    ViewEventBus::Publish(EventRequestShowHintOnBuildingUpgrade{.HintElementType = HintClickElementType::BuyBuilding,
                                                                .HintElementPostfix = building->EconomyId});
}

}  // namespace Tessarn
