#pragma once
#include <memory>
#include <stdexcept>

#include "game/framework/services/Service.h"
#include "game/presentation/badges/BadgeNotificationSourceType.h"
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

/// A badge whose source type has no notifier.
struct UnsupportedBadgeSourceError : std::invalid_argument {
    UnsupportedBadgeSourceError() : std::invalid_argument("BadgeNotificationSourceType is not supported with Notifier") {}
};

/// The badge hub: makes the notifier of each badge's source type and lets notifiers subscribe.
/// A badge owns its notifier, so the notifier and its subscriptions end with the badge.
class NotificationService : public Service, public ISubscriber {
public:
    /// The badge's notifier, already subscribed and already written to the badge once.
    std::unique_ptr<IBadgeNotifier> RegisterBadgeNotification(BadgeNotificationSourceType sourceType, INotificationText& target);
    /// The notifier of the source type, subscribed to its events; throws UnsupportedBadgeSourceError.
    std::unique_ptr<IBadgeNotifier> CreateNotifier(BadgeNotificationSourceType sourceType, INotificationText& target);

protected:
    ServiceEventBus ServiceBus() const override { return EventBusAccess(); }
};

}  // namespace Tessarn
