#pragma once
#include "engine/core/Delegate.h"
#include "game/device/support/SupportService.h"
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// Shows the exclamation while an unread support message waits; the support desk's flag drives it
/// from registration on, and a listener of a destroyed notifier is skipped.
class SupportBadgeNotifier : public BadgeNotifier {
public:
    SupportBadgeNotifier(ISubscriber& hub, INotificationText& target) : BadgeNotifier(hub, target) {
        Target().SetExclamation(false);
        if (SupportService* desk = SupportService::Instance())
            desk->IsReceiveUnreadMessage.AddListener(engine::Bind<&SupportBadgeNotifier::OnUnreadChanged>(this), true);
    }
    void SetValue(const EventBase*) override {}

private:
    void OnUnreadChanged(bool unread) { Target().SetExclamation(unread); }
};

}  // namespace Tessarn
