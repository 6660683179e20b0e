#pragma once
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

/// Shows the exclamation while the current location is completed and the next one is still locked.
class WorldMapBadgeNotifier : public BadgeNotifier {
public:
    WorldMapBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventLocationLoaded>();
        // UNBUILT: also on EventLocationCompleted
    }
    void SetValue(const EventBase*) override {
        Target().SetExclamation(false);  // UNBUILT: location states come with the location list
    }
};

}  // namespace Tessarn
