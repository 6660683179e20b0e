/*
 * Keeps one runtime item per location and mirrors its shown values into the view records of the
 * shared list. Loaded progress makes InitializeSystem rebuild both sides, first from the cached
 * list and then with the saved values on top. After that, events change single items, and the
 * listeners attached in AddItem pass the new values to the views. A routine started in Init
 * refreshes the remaining income time about once a second. Items are found by id, so an event that
 * comes before any progress is loaded changes none.
 */
#include "game/world/locations/LocationsSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/economy/offline/OfflineIncomeTimingService.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"

namespace Tessarn {

namespace {
constexpr float kIncomeRefreshSeconds = 1.0f;
}

void LocationsSystem::Init() {
    Service::Init();
    _loadService = Get::Service<LocationLoadService>();
    _cache = Get::Service<LocationsCacheSystem>();
    _timing = Get::Service<OfflineIncomeTimingService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&LocationsSystem::HandleLocationLoaded>(this));
    Subscribe<EventProgressLoaded>(engine::Bind<&LocationsSystem::HandleProgressLoaded>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&LocationsSystem::HandleLocationVisited>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&LocationsSystem::HandleLocationUnloaded>(this));
    Subscribe<EventLocationPurchased>(engine::Bind<&LocationsSystem::HandleLocationPurchased>(this));
    Subscribe<EventAllLocationQuestsDone>(engine::Bind<&LocationsSystem::HandleAllLocationQuestsDone>(this));
    Subscribe<EventLocationStarsChanged>(engine::Bind<&LocationsSystem::HandleLocationStarsChanged>(this));
    Subscribe<EventCurrencyChanged>(engine::Bind<&LocationsSystem::HandleCurrencyChanged>(this));
    if (_timing) _timing->OnExtraTimeChanged.Add(engine::Bind<&LocationsSystem::RefreshLocationsIncomeEndTime>(this));
    Subscribe<EventNewProgressCreated>(engine::Bind<&LocationsSystem::HandleNewProgressCreated>(this));
    StartRoutine(IncomeRoutine(engine::Ref<LocationsSystem>(this)));
}

GlobalLocationItem* LocationsSystem::GetLocation(const std::string& id) const {
    auto found = _items.find(id);
    return found == _items.end() ? nullptr : found->second.get();
}

void LocationsSystem::ForeachLocation(
    const std::function<void(const std::string&, GlobalLocationItem&)>& action) const {
    for (const auto& [id, item] : _items) action(id, *item);
}

std::optional<std::string> LocationsSystem::CurrentId() const {
    return _loadService ? _loadService->CurrentLocationId() : std::nullopt;
}

void LocationsSystem::RefreshLocationsViewList() {
    engine::Guarded("Locations", "a listener of the shown list failed",
                    [] { Get::ViewVars().AllLocations.ForceEvent(); });
}

std::int32_t LocationsSystem::IncomeWindowSeconds(LocationType type) const {
    // Without the timing service the window is 0, so income ends at the last visit, or at once for
    // the current location.
    return _timing ? Utils::SaturatingToInt32(_timing->FullOfflineSeconds(type)) : 0;
}

// Pushes the end a full window ahead of now. TickIncome repeats this, so the time of the current
// location does not run down until it stops being the current one.
void LocationsSystem::RefreshCurrentLocationIncomeEndTime() {
    auto current = CurrentId();
    if (!current) return;
    if (GlobalLocationItem* item = GetLocation(*current))
        item->IncomeEndUnixTime.SetValue(DateTimeUtils::GetCurrentTime() +
                                         IncomeWindowSeconds(Get::ViewVars().CurrentLocationType.Value()));
}

void LocationsSystem::RefreshLocationsIncomeEndTime() {
    const std::int32_t now = DateTimeUtils::GetCurrentTime();
    auto current = CurrentId();
    for (auto& [id, item] : _items) {
        const std::int32_t window = IncomeWindowSeconds(item->LocationType);
        // The current location counts from now, the others from their last visit. With now 5000
        // and a window of 7200, the current one ends at 12200 and one last visited at 1000 ends at
        // 8200.
        item->IncomeEndUnixTime.SetValue((current && *current == id ? now : item->LastUnixTime.Value()) + window);
    }
}

// Static and given a Ref, so the waiting routine does not rely on the system staying alive: TryGet
// runs again after each wait, and the loop ends once the system is gone. Do not use the pointer
// after the co_await.
engine::Routine LocationsSystem::IncomeRoutine(engine::Ref<LocationsSystem> self) {
    while (LocationsSystem* system = self.TryGet()) {
        system->TickIncome();
        co_await engine::Seconds(kIncomeRefreshSeconds);
    }
}

void LocationsSystem::TickIncome() {
    RefreshCurrentLocationIncomeEndTime();
    const std::int32_t now = DateTimeUtils::GetCurrentTime();
    // An end of 8200 at time 5000 leaves 3200 seconds; an end already past gives 0 rather than a
    // negative number.
    for (auto& [id, item] : _items) item->IncomeSecondsLeft.SetValue(std::max(0, item->IncomeEndUnixTime.Value() - now));
}

void LocationsSystem::InitializeSystem(const PlayerProgressData& progress) {
    // Items go before the view records, because their listeners hold raw pointers into those
    // records.
    _items.clear();
    auto& shown = Get::ViewVars().AllLocations;
    // The list object is made once and refilled in place. Later rebuilds therefore never call
    // SetValue on it, and RefreshLocationsViewList has to tell the listeners.
    if (!shown.Value()) shown.SetValue(engine::MakeShared<std::vector<engine::Shared<RegularLocationItemViewOrigin>>>());
    shown.Value()->clear();
    if (_cache)
        for (const auto& info : _cache->CachedLocations()) AddItem(info);
    RefreshLocationsViewList();
    for (const auto& [id, model] : progress.Locations) {
        if (!model) continue;
        GlobalLocationItem* item = GetLocation(id);
        if (!item) {
            // Kept in the save untouched: a later list may know the location again.
            engine::Log::Warning("[Locations] progress.bin: /Locations/{} is not in the location list; skipped and kept",
                                 id);
            continue;
        }
        // The listeners from AddItem are already attached, so the saved values reach the views
        // even though the list was announced before this loop.
        item->CurrentStars.SetValue(model->Stars);
        item->LastUnixTime.SetValue(model->LastUnixTime);
        item->SoftCurrency.SetValue(model->SoftCurrency);
        item->LocationItemState.SetValue(model->LocationState);
    }
    // Has to come after the loop, since the end times are computed from the restored LastUnixTime.
    RefreshLocationsIncomeEndTime();
}

void LocationsSystem::AddItem(const engine::Shared<LocationInfo>& info) {
    // The first record of an id wins; a duplicate gets neither an item nor a view record. The info
    // passed in must not be null.
    if (_items.contains(info->Id)) {
        engine::Log::Error("[Locations] Duplicate location id: {}", info->Id);
        return;
    }
    auto owned = std::make_unique<GlobalLocationItem>();
    // This reference outlives the move below: the map takes over the unique_ptr, while the item
    // itself stays where it is on the heap.
    GlobalLocationItem& item = *owned;
    _items.emplace(info->Id, std::move(owned));
    item.LocationType = info->LocationType;

    auto origin = engine::MakeShared<RegularLocationItemViewOrigin>(info);
    Get::ViewVars().AllLocations.Value()->push_back(origin);
    // The listeners below keep this raw pointer, so the record must live as long as the item; the
    // share held by the list sees to that.
    RegularLocationItemViewOrigin* view = origin.TryGet();
    item.CurrentStars.AddListener(engine::Bind<&EventVariable<std::int32_t>::SetValue>(&view->CurrentStars), true);
    view->LocationType = item.LocationType;
    item.IncomeSecondsLeft.AddListener(engine::Bind<&EventVariable<std::int32_t>::SetValue>(&view->IncomeSecondsLeft),
                                       true);
    item.LocationItemState.AddListener(
        engine::Bind<&EventVariable<LocationState>::SetValue>(&view->LocationItemState), true);
    item.SoftCurrency.AddListener(engine::Bind<&BaseLocationItemViewOrigin::ShowSoftCurrency>(view), true);
    item.RequiredStars.AddListener(engine::Bind<&EventVariable<std::int32_t>::SetValue>(&view->RequiredStars), true);
    // Set only after its listener is attached, so that the change is passed on to the view.
    item.RequiredStars.SetValue(info->RequiredStars);
}

void LocationsSystem::OnAllLocationQuestsDone() {
    auto current = CurrentId();
    if (!current) return;
    GlobalLocationItem* item = GetLocation(*current);
    if (item) item->LocationItemState.SetValue(LocationState::CompletedAndLocked);
    // Published after the state is set, because WorldMapBadgeNotifier recounts on this event and
    // reads that state.
    Publish(EventLocationCompleted{.LocationId = *current});
    auto next = _cache ? _cache->GetLocationNextTo(*current) : engine::Shared<LocationInfo>();
    // The last location in the list has nothing to open and stays CompletedAndLocked.
    if (!next) return;
    GlobalLocationItem* nextItem = GetLocation(next->Id);
    // A next location without a view template is not put up for purchase: it becomes ComingSoon,
    // and the completed one goes back to Current.
    if (!next->HasViewTemplate()) {
        if (item) item->LocationItemState.SetValue(LocationState::Current);
        if (nextItem) nextItem->LocationItemState.SetValue(LocationState::ComingSoon);
    } else if (nextItem) {
        nextItem->LocationItemState.SetValue(LocationState::AvailableForPurchase);
    }
}

// Does not take Current away from other items, so several can hold it at once; LocationsWindow
// then scrolls to the last of them.
void LocationsSystem::HandleLocationLoaded(const EventLocationLoaded&) {
    auto current = CurrentId();
    if (current)
        if (GlobalLocationItem* item = GetLocation(*current)) item->LocationItemState.SetValue(LocationState::Current);
    RefreshCurrentLocationIncomeEndTime();
}

void LocationsSystem::HandleProgressLoaded(const EventProgressLoaded& e) {
    if (e.Progress) InitializeSystem(*e.Progress);
}

void LocationsSystem::HandleLocationVisited(const EventLocationLoaded& e) {
    if (GlobalLocationItem* item = GetLocation(e.Id)) item->LastUnixTime.SetValue(DateTimeUtils::GetCurrentTime());
}

// The time of leaving is the base from which RefreshLocationsIncomeEndTime counts this location's
// window.
void LocationsSystem::HandleLocationUnloaded(const EventLocationUnloaded& e) {
    if (GlobalLocationItem* item = GetLocation(e.Id)) item->LastUnixTime.SetValue(DateTimeUtils::GetCurrentTime());
}

void LocationsSystem::HandleLocationPurchased(const EventLocationPurchased& e) {
    if (GlobalLocationItem* item = GetLocation(e.LocationId))
        item->LocationItemState.SetValue(LocationState::AvailableToVisit);
}

void LocationsSystem::HandleAllLocationQuestsDone(const EventAllLocationQuestsDone&) { OnAllLocationQuestsDone(); }

void LocationsSystem::HandleLocationStarsChanged(const EventLocationStarsChanged& e) {
    if (GlobalLocationItem* item = GetLocation(e.LocationId)) item->CurrentStars.SetValue(e.StarsAmount);
}

void LocationsSystem::HandleCurrencyChanged(const EventCurrencyChanged& e) {
    if (e.Type != CurrencyType::Soft) return;
    auto current = CurrentId();
    if (!current) return;
    // The event carries the new balance, which replaces the old one; items of other locations keep
    // theirs.
    if (GlobalLocationItem* item = GetLocation(*current)) item->SoftCurrency.SetValue(e.Value);
}

void LocationsSystem::HandleNewProgressCreated(const EventNewProgressCreated&) { RefreshLocationsViewList(); }

}  // namespace Tessarn
