#pragma once
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Counts the volunteer cards that can be upgraded.
class VolunteerCollectionBadgeNotifier : public BadgeNotifier {
public:
    VolunteerCollectionBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        // UNBUILT: recounts on card upgrades
    }
    void SetValue(const EventBase*) override {
        Target().SetValue(0);  // UNBUILT: no cards yet
    }
};

}  // namespace Tessarn
