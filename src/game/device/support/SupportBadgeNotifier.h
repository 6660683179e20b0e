#pragma once
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Shows the exclamation while an unread support message waits; the support desk's flag drives it.
class SupportBadgeNotifier : public BadgeNotifier {
public:
    SupportBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        Target().SetExclamation(false);
        // UNBUILT: follows the support desk's unread flag
    }
    void SetValue(const EventBase*) override {}
};

}  // namespace Tessarn
