#pragma once
#include <functional>
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/routine/Routine.h"
#include "game/framework/services/Service.h"
#include "game/world/locations/LocationItems.h"

namespace Tessarn {

class LocationLoadService;
class LocationsCacheSystem;
class OfflineIncomeTimingService;
struct EventAllLocationQuestsDone;
struct EventCurrencyChanged;
struct EventLocationLoaded;
struct EventLocationPurchased;
struct EventLocationStarsChanged;
struct EventLocationUnloaded;
struct EventNewProgressCreated;
struct EventProgressLoaded;
struct PlayerProgressData;

/// The runtime items of the location list: every location's shown state, balance, last visit,
/// income window and stars, and the changes of state when a location is completed or unlocked.
class LocationsSystem : public Service {
public:
    void Init() override;

    /// The item of `id`, or none.
    GlobalLocationItem* GetLocation(const std::string& id) const;
    /// Every item, in list order.
    void ForeachLocation(const std::function<void(const std::string&, GlobalLocationItem&)>& action) const;

    /// Notifies every listener of the shown list again; a listener's error is logged.
    void RefreshLocationsViewList();
    void RefreshLocationsIncomeEndTime();
    void RefreshCurrentLocationIncomeEndTime();

    /// Rebuilds the items from the list and the saved records.
    void InitializeSystem(const PlayerProgressData& progress);
    /// Every quest of the current location is done: it is completed and the next one opens.
    void OnAllLocationQuestsDone();

private:
    void AddItem(const engine::Shared<LocationInfo>& info);
    std::optional<std::string> CurrentId() const;
    /// How long a location keeps earning while the player is elsewhere, in whole seconds.
    std::int32_t IncomeWindowSeconds(LocationType type) const;
    static engine::Routine IncomeRoutine(engine::Ref<LocationsSystem> self);
    void TickIncome();

    void HandleLocationLoaded(const EventLocationLoaded& e);
    void HandleProgressLoaded(const EventProgressLoaded& e);
    void HandleLocationVisited(const EventLocationLoaded& e);
    void HandleLocationUnloaded(const EventLocationUnloaded& e);
    void HandleLocationPurchased(const EventLocationPurchased& e);
    void HandleAllLocationQuestsDone(const EventAllLocationQuestsDone& e);
    void HandleLocationStarsChanged(const EventLocationStarsChanged& e);
    void HandleCurrencyChanged(const EventCurrencyChanged& e);
    void HandleNewProgressCreated(const EventNewProgressCreated& e);

    LocationLoadService* _loadService = nullptr;
    LocationsCacheSystem* _cache = nullptr;
    OfflineIncomeTimingService* _timing = nullptr;
    tsl::ordered_map<std::string, std::unique_ptr<GlobalLocationItem>> _items;
};

}  // namespace Tessarn
