#pragma once
#include "game/presentation/badges/BadgeNotifier.h"
#include "game/world/buildings/BuildingEvents.h"

namespace Tessarn {

/// Counts the location's buildings that can be bought now.
class BuildingsBadgeNotifier : public BadgeNotifier {
public:
    BuildingsBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        RecountOn<EventBuildingPurchased>();
    }
    void SetValue(const EventBase*) override {
        Target().SetValue(0);  // UNBUILT: no buildings to count yet
    }
};

}  // namespace Tessarn
