/*
 * Builds the list of income rows for the open service buildings and the parking, and marks the one
 * that earns most. Refresh gathers the buildings, gives each a custom or pooled row and calls Set,
 * which draws the upgrade progress and works out the daily Income. The rows are compared only
 * after all of them have been set, because MostProfitable needs every Income. Nothing here listens
 * for later changes, so the figures are those of the last Refresh.
 */
#include "game/world/buildings/management/ManagementServiceStatsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/presentation/icons/IconService.h"
#include "game/presentation/localization/LocalizationUtils.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/purchase/UIFormattingUtil.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/management/ManagementBuildingsPanel.h"
#include "game/world/buildings/views/BuildingView.h"

namespace Tessarn {

namespace {
// Turns the hourly average into a daily figure: 12.5 an hour is shown as 300.
constexpr float kGameHoursPerDay = 24;

void MoveToEnd(engine::Transform& transform) {
    // A parent with five children gives index 4. A transform without a parent stays where it is.
    if (auto* parent = transform.Parent()) transform.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

engine::Ref<engine::GameObject> ObjectOf(engine::RectTransform* rect) {
    return rect ? engine::Ref<engine::GameObject>(&rect->Owner()) : engine::Ref<engine::GameObject>();
}
}  // namespace

// Rounds down, so 0.999 gives 99 and an almost finished building doesn't read 100%. The small
// addition makes up for float error: 0.29f times 100 is slightly under 29 and would otherwise give
// 28. Fractions above 1 are capped at 100.
std::int32_t WholePercent(float fraction) {
    // Written as a negation so that NaN also ends up as 0, besides zero and negative fractions.
    if (!(fraction > 0)) return 0;
    const double percent = std::floor(static_cast<double>(std::min(fraction, 1.0f)) * 100.0 + 1e-4);
    return static_cast<std::int32_t>(percent);
}

// ---- Income row ----

void ManagementDefaultStatItem::Describe(engine::ClassBuilder<ManagementDefaultStatItem>& c) {
    c.Field<&ManagementDefaultStatItem::_icon>("_icon")
        .Field<&ManagementDefaultStatItem::_titleText>("_titleText")
        .Field<&ManagementDefaultStatItem::_incomeText>("_incomeText")
        .Field<&ManagementDefaultStatItem::_incomePositiveColor>("_incomePositiveColor")
        .Field<&ManagementDefaultStatItem::_incomeNegativeColor>("_incomeNegativeColor")
        .Field<&ManagementDefaultStatItem::_mostProfitableState>("_mostProfitableState")
        .Field<&ManagementDefaultStatItem::_space>("_space")
        .Field<&ManagementDefaultStatItem::_lossState>("_lossState")
        .Field<&ManagementDefaultStatItem::_buildProgressText>("_buildProgressText")
        .Field<&ManagementDefaultStatItem::_buildProgressFillImage>("_buildProgressFillImage")
        .Field<&ManagementDefaultStatItem::_goButton>("_goButton");
}

void ManagementDefaultStatItem::Awake() {
    // Looked up once and kept for each later Set, which copes with the service being absent.
    _averageEconomics = Get::Service<AverageEconomicsService>();
    SetMostProfitableState(false);
    SetLossState(false);
}

void ManagementDefaultStatItem::OnEnable() {
    if (auto* button = _goButton.TryGet())
        button->OnClick.Add(engine::Bind<&ManagementDefaultStatItem::OnGoButtonPressed>(this));
}

void ManagementDefaultStatItem::OnDisable() {
    if (auto* button = _goButton.TryGet())
        button->OnClick.Remove(engine::Bind<&ManagementDefaultStatItem::OnGoButtonPressed>(this));
    // The mark depends on the other rows of the list, so it must not stay on a row that is put
    // away and later reused.
    SetMostProfitableState(false);
}

void ManagementDefaultStatItem::ShowMark(const engine::Ref<engine::GameObject>& mark, bool active) {
    auto* object = mark.TryGet();
    // A row without an object for this mark leaves the spacer untouched as well.
    if (!object) return;
    object->SetActive(active);
    if (auto* space = _space.TryGet()) space->SetActive(active);
}

void ManagementDefaultStatItem::SetMostProfitableState(bool active) { ShowMark(_mostProfitableState, active); }
void ManagementDefaultStatItem::SetLossState(bool active) { ShowMark(_lossState, active); }

void ManagementDefaultStatItem::Set(engine::Shared<BuildingViewOrigin> origin) {
    _origin = std::move(origin);
    if (!_origin) return;
    const float progress = _origin->GetFullUpgradesProgress(false);
    if (auto* text = _buildProgressText.TryGet()) text->SetText(std::to_string(WholePercent(progress)) + "%");
    // The bar uses the exact fraction while the text uses whole percents: 0.505 fills just over
    // half and reads 50%.
    if (auto* fill = _buildProgressFillImage.TryGet()) fill->FillAmount = std::clamp(progress, 0.0f, 1.0f);
    if (auto* icon = _icon.TryGet())
        if (auto* icons = Get::Service<IconService>())
            if (auto sprite = icons->GetBuildingIcon(_origin->IconId)) icon->Sprite = *sprite;
    if (auto* title = _titleText.TryGet()) {
        const auto& location = Get::ViewVars().CurrentLocationId.Value();
        // The key joins location and building with a dot: location a and building b look up a.b in
        // the Buildings sheet.
        Get::LocalizationUtils().SetLocalizeText(
            *title, LocalizationPair{.Key = location.value_or("") + "." + _origin->BuildingId, .ESheet = ESheet::Buildings});
    }
    // Starts from 0 so that a reused row doesn't keep its former building's income. A missing
    // service or a building without an average also leaves 0, which is drawn in the positive
    // colour.
    Income = 0;
    if (_averageEconomics) Income = _averageEconomics->GetBuildingHourIncome(_origin->BuildingId).value_or(0) * kGameHoursPerDay;
    if (auto* text = _incomeText.TryGet()) {
        text->SetText(UIFormattingUtil::FormatStatValue(Income));
        text->Tint = Income >= 0 ? _incomePositiveColor : _incomeNegativeColor;
    }
    SetLossState(ShowsLoss(Income, *_origin));
}

// The cast gives null for a building that isn't a service, so such a building shows a loss
// whenever its income is below 0. A Reception never does, even at -48 a day.
bool ManagementDefaultStatItem::ShowsLoss(float income, const BuildingViewOrigin& origin) {
    const auto* service = dynamic_cast<const ServiceBuildingViewOrigin*>(&origin);
    return income < 0 && !(service && service->ServiceType == BuildingType::Reception);
}

void ManagementDefaultStatItem::OnGoButtonPressed() {
    // Closing the window can put this row away, so the building is held in a local until the
    // selection has been published.
    const engine::Shared<BuildingViewOrigin> origin = _origin;
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->GetPopupByType(PopupSystem::PopupType::ManagementWindow).HandleCloseButton();
    if (!origin) return;
    engine::Ref<BuildingView> view;
    Get::ViewVars().BuildingViews.TryGetValue(origin->BuildingId, view);
    ViewEventBus::Publish(EventBuildingViewSelection{.View = view});
}

// ---- Service income panel ----

void ManagementServiceBuildingStatsPanel::Describe(engine::ClassBuilder<ManagementServiceBuildingStatsPanel>& c) {
    c.Field<&ManagementServiceBuildingStatsPanel::_itemsRoot>("_itemsRoot")
        .Field<&ManagementServiceBuildingStatsPanel::_customView>("_customView");
}

void ManagementServiceBuildingStatsPanel::OnEnable() {
    if (!_itemsPool) {
        // Rows and divider lines come from separate pools under the same root, which is what lets
        // Refresh interleave them by sibling order.
        _itemsPool = std::make_unique<ViewPool<ManagementServiceBuildingStatItem>>(ObjectOf(_itemsRoot.TryGet()),
                                                                                   TemplatePath::UI_ManagementWndServiceStatItem);
        _dividersPool = std::make_unique<ViewPool<ManagementDividerLine>>(ObjectOf(_itemsRoot.TryGet()),
                                                                          TemplatePath::UI_ManagementDividerLine);
    }
    Refresh();
}

void ManagementServiceBuildingStatsPanel::OnDisable() { ReleaseAll(); }

void ManagementServiceBuildingStatsPanel::ReleaseAll() {
    if (_itemsPool) _itemsPool->ReleaseAll();
    if (_dividersPool) _dividersPool->ReleaseAll();
    // Custom rows belong to the panel's own layout and not to a pool, so they are switched off
    // rather than released.
    for (const auto& custom : _customView)
        if (auto* row = custom.StatPanel.TryGet()) row->Owner().SetActive(false);
    // These are plain pointers to rows that may be handed out again, so they are dropped together
    // with the release.
    _shown.clear();
}

void ManagementServiceBuildingStatsPanel::Refresh() {
    if (!_itemsPool) return;
    ReleaseAll();
    std::vector<engine::Shared<BuildingViewOrigin>> list;
    engine::Shared<BuildingViewOrigin> parking;
    for (const auto& [id, viewRef] : Get::ViewVars().BuildingViews.Entries()) {
        auto* view = viewRef.TryGet();
        if (!view || !view->Origin()) continue;
        const auto& origin = view->Origin();
        // A service building is listed only when it is open.
        if (dynamic_cast<const ServiceBuildingViewOrigin*>(origin.Get()) && origin->State.Value() == BuildingState::Open)
            list.push_back(origin);
        // The parking is taken whatever its state. It is held back and added after the loop, so it
        // comes last wherever it stands in BuildingViews.
        if (!parking && origin->BuildingViewType() == BuildingViewType::Parking) parking = origin;
    }
    if (parking) list.push_back(parking);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& origin = list[i];
        ManagementDefaultStatItem* row = nullptr;
        // A row laid out for this economy id is preferred to a pooled one. The search doesn't stop
        // at a match, so the last entry with the id decides.
        for (const auto& custom : _customView)
            if (custom.Id == origin->EconomyId) row = custom.StatPanel.TryGet();
        // ReleaseAll has switched the custom rows off, so the chosen one has to be activated
        // again.
        if (row) row->Owner().SetActive(true);
        else row = _itemsPool->GetView(true);
        if (!row) continue;
        // Moving each row and line to the end as it is placed gives the order row, line, row,
        // whichever objects the pools return.
        MoveToEnd(row->Transform());
        row->SetName(origin->BuildingId);
        row->Set(origin);
        _shown.push_back(row);
        // Lines go only between buildings: three buildings get two.
        if (i + 1 < list.size())
            if (auto* line = _dividersPool->GetView(true)) MoveToEnd(line->Transform());
    }
    std::vector<float> incomes;
    for (ManagementDefaultStatItem* row : _shown) {
        row->SetMostProfitableState(false);
        incomes.push_back(row->Income);
    }
    // The index found in incomes is valid for _shown because both are filled in the same order,
    // and a building that got no row is in neither.
    if (const auto best = MostProfitable(incomes)) _shown[*best]->SetMostProfitableState(true);
}

// For 120, 300, 300 and -40 the result is index 2, as an equal income later in the list replaces
// the earlier one. If the best is 0 or less, or the list is empty, there is no winner and no row
// is marked.
std::optional<std::size_t> ManagementServiceBuildingStatsPanel::MostProfitable(const std::vector<float>& incomes) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < incomes.size(); ++i)
        if (!best || incomes[i] >= incomes[*best]) best = i;
    if (best && incomes[*best] > 0) return best;
    return std::nullopt;
}

}  // namespace Tessarn
