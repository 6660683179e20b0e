#include "game/world/locations/LocationTravelSystem.h"

#include "engine/core/Log.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsSystem.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

void LocationTravelSystem::Init() {
    Service::Init();
    _locations = Get::Service<LocationsSystem>();
    _loader = Get::Service<LocationLoadService>();
    _surfing = Get::Service<ProgressSurfingService>();
    SubscribeOnView<EventRequestLocationTravel>(engine::Bind<&LocationTravelSystem::OnRequestTravel>(this));
}

LocationTravelSystem::~LocationTravelSystem() { RoutineHelper::Stop(_routine); }

bool LocationTravelSystem::CanTravelTo(const std::string& locationId) const {
    const GlobalLocationItem* item = _locations ? _locations->GetLocation(locationId) : nullptr;
    return item && item->LocationItemState.Value() == LocationState::AvailableToVisit;
}

void LocationTravelSystem::OnRequestTravel(const EventRequestLocationTravel& e) {
    if (_pending || !CanTravelTo(e.LocationId)) return;
    _pending = e.LocationId;
    if (auto* popups = PopupManager::Instance()) popups->ShowPopup(PopupType::LoadingScreenWindow);
    _routine = RoutineHelper::NextUpdate(engine::Bind<&LocationTravelSystem::Travel>(this));
}

void LocationTravelSystem::Travel() {
    const std::string to = *_pending;
    _pending.reset();
    // The frame in between may have changed the list (an unlock, a load): ask again.
    if (_loader && _surfing && CanTravelTo(to)) {
        const std::string from = _loader->CurrentLocationId().value_or(std::string());
        _loader->LoadLocation(to, _surfing->GetOrCreateLocation(to));
        if (_loader->CurrentLocationId() != to) {
            // The load stopped (its reason is logged): the player stays where they were, and
            // nothing records a move that did not happen.
            engine::Log::Warning("[Locations] travel to {} failed; {} is loaded again", to, from);
            if (!from.empty()) _loader->LoadLocation(from, _surfing->GetOrCreateLocation(from));
            if (auto* popups = PopupManager::Instance()) popups->HidePopupByType(PopupType::LoadingScreenWindow);
            return;
        }
        Publish(EventLocationTravel{.FromLocationId = from, .ToLocationId = to});
        // The list shows the left location as saved: done with, not open for another visit.
        if (GlobalLocationItem* left = from.empty() || from == to ? nullptr : _locations->GetLocation(from))
            left->LocationItemState.SetValue(LocationState::CompletedAndLocked);
    }
    // Hidden also when the load stopped with a logged error.
    if (auto* popups = PopupManager::Instance()) popups->HidePopupByType(PopupType::LoadingScreenWindow);
}

}  // namespace Tessarn
