#include "game/world/locations/LocationPurchasingSystem.h"

#include <vector>

#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "game/world/locations/LocationsSystem.h"

namespace Tessarn {

void LocationPurchasingSystem::Init() {
    Service::Init();
    _surfing = Get::Service<ProgressSurfingService>();
    _locations = Get::Service<LocationsSystem>();
    Subscribe<EventProgressLoaded>(engine::Bind<&LocationPurchasingSystem::OnProgressLoaded>(this));
    Subscribe<EventRequestLocationPurchase>(engine::Bind<&LocationPurchasingSystem::OnRequestLocationPurchase>(this));
    SubscribeOnView<EventRequestLocationPurchase>(
        engine::Bind<&LocationPurchasingSystem::OnRequestLocationPurchase>(this));
    // UNBUILT: the announcement of a location waiting to be unlocked comes with travel.
}

void LocationPurchasingSystem::OnProgressLoaded(const EventProgressLoaded& e) {
    if (!e.Progress) return;
    SettingsLinker* settings = Get::Settings();
    const std::string startId = settings ? settings->Economy.StartLocationId : EconomySettings().StartLocationId;
    LocationType type = LocationType::Regular;
    if (auto* cache = Get::Service<LocationsCacheSystem>())
        if (auto info = cache->GetData(startId)) type = info->LocationType;
    // From here on a new player's start location has a saved record.
    auto record = ProgressSurfingService::GetOrCreateLocation(*e.Progress, startId, type);
    if (record->LocationState == LocationState::AvailableForPurchase) PurchaseLocation(startId);
}

void LocationPurchasingSystem::OnRequestLocationPurchase(const EventRequestLocationPurchase& e) {
    GlobalLocationItem* item = _locations ? _locations->GetLocation(e.LocationId) : nullptr;
    if (!item || item->LocationItemState.Value() != LocationState::AvailableForPurchase) return;
    PurchaseLocation(e.LocationId);
}

void LocationPurchasingSystem::PurchaseLocation(const std::string& locationId) {
    Publish(EventLocationPurchased{.LocationId = locationId});
}

void LocationPurchasingSystem::SetNewLocationAvailableForPurchase(const std::string& locationId) {
    _newLocationAvailable = locationId;
    auto progress = _surfing ? _surfing->Progress() : engine::Shared<PlayerProgressData>();
    if (!progress) return;
    if (auto it = progress->Locations.find(locationId); it != progress->Locations.end() && it->second)
        it->second->LocationState = LocationState::AvailableForPurchase;
}

void LocationPurchasingSystem::ForceUnlockAllLocations() {
    if (!_locations) return;
    // The ids first: an unlock's listeners may rebuild the list.
    std::vector<std::string> ids;
    _locations->ForeachLocation([&ids](const std::string& id, GlobalLocationItem&) { ids.push_back(id); });
    for (const std::string& id : ids) PurchaseLocation(id);
}

}  // namespace Tessarn
