/*
 * Drives a badge that marks the current location as completed. A location load or completion
 * triggers a recount, which reads the state kept by LocationsSystem rather than anything in the
 * event.
 */
#pragma once
#include "game/framework/services/Get.h"
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationsSystem.h"

namespace Tessarn {

/// Shows the exclamation while the current location is completed and the next one is still locked.
class WorldMapBadgeNotifier : public BadgeNotifier {
public:
    WorldMapBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventLocationLoaded>();
        RecountOn<EventLocationCompleted>();
    }
    void SetValue(const EventBase*) override {
        // Stays false when there is no current location, no service or no item, so in those cases
        // the exclamation is switched off.
        bool completed = false;
        const auto& current = Get::ViewVars().CurrentLocationId.Value();
        if (auto* locations = current ? Get::Service<LocationsSystem>() : nullptr)
            if (const GlobalLocationItem* item = locations->GetLocation(*current))
                completed = item->LocationItemState.Value() == LocationState::CompletedAndLocked;
        Target().SetExclamation(completed);
    }
};

}  // namespace Tessarn
