/*
 * Handles the buying of locations and the announcement of a newly available one. Purchases end in
 * PurchaseLocation, which only publishes EventLocationPurchased; the change of state is left to
 * that event's listeners. SetNewLocationAvailableForPurchase remembers a single id,
 * CheckNotifyUserAboutNewLocation announces it in a window, a click on unlock comes back as an
 * ordinary purchase request, and closing the window forgets the id.
 */
#include "game/world/locations/LocationPurchasingSystem.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/PopupQueueService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationItems.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "game/world/locations/LocationsSystem.h"
#include "game/world/locations/NewLocationWindow.h"

namespace Tessarn {

void LocationPurchasingSystem::Init() {
    Service::Init();
    _surfing = Get::Service<ProgressSurfingService>();
    _locations = Get::Service<LocationsSystem>();
    Subscribe<EventProgressLoaded>(engine::Bind<&LocationPurchasingSystem::OnProgressLoaded>(this));
    Subscribe<EventRequestLocationPurchase>(engine::Bind<&LocationPurchasingSystem::OnRequestLocationPurchase>(this));
    // The same handler serves both channels; OnUnlockClicked sends its request through the view
    // one.
    SubscribeOnView<EventRequestLocationPurchase>(
        engine::Bind<&LocationPurchasingSystem::OnRequestLocationPurchase>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&LocationPurchasingSystem::OnLocationLoaded>(this));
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
    // The start location is bought without a click when its record is waiting for purchase; a
    // record in another state is left as it is.
    if (record->LocationState == LocationState::AvailableForPurchase) PurchaseLocation(startId);
}

void LocationPurchasingSystem::OnRequestLocationPurchase(const EventRequestLocationPurchase& e) {
    GlobalLocationItem* item = _locations ? _locations->GetLocation(e.LocationId) : nullptr;
    // The runtime item decides here, not the saved record. Unknown ids are dropped, and so is a
    // repeated request once the item has left AvailableForPurchase.
    if (!item || item->LocationItemState.Value() != LocationState::AvailableForPurchase) return;
    PurchaseLocation(e.LocationId);
}

void LocationPurchasingSystem::PurchaseLocation(const std::string& locationId) {
    Publish(EventLocationPurchased{.LocationId = locationId});
}

void LocationPurchasingSystem::SetNewLocationAvailableForPurchase(const std::string& locationId) {
    // A later call replaces an id not yet announced. The id is kept even when no progress is
    // loaded, in which case no record is changed.
    _newLocationAvailable = locationId;
    auto progress = _surfing ? _surfing->Progress() : engine::Shared<PlayerProgressData>();
    if (!progress) return;
    // An id without a record is passed over; none is created for it here.
    if (auto it = progress->Locations.find(locationId); it != progress->Locations.end() && it->second)
        it->second->LocationState = LocationState::AvailableForPurchase;
}

void LocationPurchasingSystem::ForceUnlockAllLocations() {
    if (!_locations) return;
    // The ids first: an unlock's listeners may rebuild the list.
    // A location without a scene is only announced: unlocked, it would offer a travel that fails.
    auto* cache = Get::Service<LocationsCacheSystem>();
    std::vector<std::string> ids;
    _locations->ForeachLocation([&ids, cache](const std::string& id, GlobalLocationItem&) {
        const auto info = cache ? cache->GetData(id) : engine::Shared<LocationInfo>();
        // Only a known record without a scene is left out; an id with no list record still passes.
        // The purchases below skip the state check of OnRequestLocationPurchase, so locked
        // locations are included.
        if (!info || info->HasViewTemplate()) ids.push_back(id);
    });
    for (const std::string& id : ids) PurchaseLocation(id);
}

NewLocationWindow* LocationPurchasingSystem::Announcement() {
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return nullptr;
    // The popup manager reports a missing template by throwing; callers get null instead and skip
    // the announcement. Other exceptions pass through.
    try {
        return popups->GetPopupByType<NewLocationWindow>(PopupSystem::PopupType::NewLocationWindow);
    } catch (const std::out_of_range&) {
        engine::Log::Error("[Locations] Popups/NewLocationWindow: no template; the new location is not announced");
        return nullptr;
    }
}

// Each removal must name the same method and object as its Add in CheckNotifyUserAboutNewLocation.
// It also runs before the first Add, when there is nothing to remove.
void LocationPurchasingSystem::StopListening(NewLocationWindow& window) {
    window.UnlockClicked.Remove(engine::Bind<&LocationPurchasingSystem::OnUnlockClicked>(this));
    window.OnClosePopup().Remove(engine::Bind<&LocationPurchasingSystem::OnPopupClose>(this));
}

void LocationPurchasingSystem::CheckNotifyUserAboutNewLocation() {
    if (!_newLocationAvailable || _newLocationAvailable->empty()) return;
    NewLocationWindow* window = Announcement();
    if (!window) return;
    // A second load before the window closed must not listen twice.
    StopListening(*window);
    window->UnlockClicked.Add(engine::Bind<&LocationPurchasingSystem::OnUnlockClicked>(this));
    window->OnClosePopup().Add(engine::Bind<&LocationPurchasingSystem::OnPopupClose>(this));
    // Stays empty when the id is not in the view's list; the window is requested all the same.
    engine::Shared<RegularLocationItemViewOrigin> origin;
    if (const auto& all = Get::ViewVars().AllLocations.Value())
        for (const auto& item : *all)
            if (item && item->LocationId == *_newLocationAvailable) origin = item;
    if (auto* queue = Get::Service<PopupQueueService>())
        queue->RequestPopupShow(PopupSystem::PopupType::NewLocationWindow, origin, {}, 0);
}

void LocationPurchasingSystem::OnUnlockClicked() {
    // The id is copied and sent before the window is hidden, since closing it runs OnPopupClose,
    // which resets the field.
    const std::string id = _newLocationAvailable.value_or(std::string());
    PublishOnView(EventRequestLocationPurchase{.LocationId = id});
    if (auto* popups = PopupSystem::PopupManager::Instance()) {
        popups->HidePopupByType(PopupSystem::PopupType::NewLocationWindow);
        popups->ShowPopup(PopupSystem::PopupType::LocationsWindow, std::string());
    }
}

void LocationPurchasingSystem::OnPopupClose(PopupSystem::PopupType) {
    // With the id gone, further calls of CheckNotifyUserAboutNewLocation return at once until a
    // new one is set.
    _newLocationAvailable.reset();
    if (NewLocationWindow* window = Announcement()) StopListening(*window);
}

}  // namespace Tessarn
