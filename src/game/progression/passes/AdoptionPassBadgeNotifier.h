#pragma once
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Counts the adoption-pass rewards ready to claim.
class AdoptionPassBadgeNotifier : public BadgeNotifier {
public:
    AdoptionPassBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        // UNBUILT: recounts on adoptions and claimed pass rewards
    }
    void SetValue(const EventBase*) override {
        Target().SetValue(0);  // UNBUILT: no adoption pass yet
    }
};

}  // namespace Tessarn
