#pragma once
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Counts upgradable volunteer cards plus pets ready for adoption or an upgrade.
class CollectionBadgeNotifier : public BadgeNotifier {
public:
    CollectionBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        // UNBUILT: recounts on the pets' and cards' events
    }
    void SetValue(const EventBase*) override {
        Target().SetValue(0);  // UNBUILT: no pets or cards yet
    }
};

}  // namespace Tessarn
