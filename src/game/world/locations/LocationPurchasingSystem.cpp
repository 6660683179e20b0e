#include "game/world/locations/LocationPurchasingSystem.h"

#include "game/framework/services/Get.h"
#include "game/progress/ProgressSurfingService.h"

namespace Tessarn {

void LocationPurchasingSystem::Init() {
    Service::Init();
    _surfing = Get::Service<ProgressSurfingService>();
    // UNBUILT: on EventProgressLoaded, the start location's record and its purchase
}

void LocationPurchasingSystem::SetNewLocationAvailableForPurchase(const std::string& locationId) {
    _newLocationAvailable = locationId;
    auto progress = _surfing ? _surfing->Progress() : engine::Shared<PlayerProgressData>();
    if (!progress) return;
    if (auto it = progress->Locations.find(locationId); it != progress->Locations.end() && it->second)
        it->second->LocationState = LocationState::AvailableForPurchase;
}

void LocationPurchasingSystem::ForceUnlockAllLocations() {
    // UNBUILT
}

}  // namespace Tessarn
