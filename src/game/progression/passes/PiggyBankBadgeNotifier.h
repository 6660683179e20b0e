#pragma once
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Shows the exclamation while the piggy bank is full.
class PiggyBankBadgeNotifier : public BadgeNotifier {
public:
    PiggyBankBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        // UNBUILT: rechecks when the bank's fill changes
    }
    void SetValue(const EventBase*) override {
        Target().SetExclamation(false);  // UNBUILT: no piggy bank yet
    }
};

}  // namespace Tessarn
