#pragma once
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Counts the location's pets ready for adoption or for an upgrade.
class PetCollectionBadgeNotifier : public BadgeNotifier {
public:
    PetCollectionBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        // UNBUILT: recounts on the pets' interaction, upgrade and adoption events
    }
    void SetValue(const EventBase*) override {
        Target().SetValue(0);  // UNBUILT: no pets yet
    }
};

}  // namespace Tessarn
