#pragma once
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "game/framework/events/EventBase.h"
#include "game/framework/events/ServiceEventBus.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/framework/events/ViewEventBus.h"

namespace Tessarn {

/// What a notifier writes to: a badge.
class INotificationText {
public:
    virtual ~INotificationText() = default;
    virtual void SetValue(int value) = 0;
    virtual void SetExclamation(bool value) = 0;
};

/// Recomputes one badge; `e` is the event that caused it, or none.
class IBadgeNotifier {
public:
    virtual ~IBadgeNotifier() = default;
    virtual void SetValue(const EventBase* e) = 0;
};

/// Where notifiers subscribe: the service bus and the view bus. The token ends the subscription.
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    template <EventRecord T>
    SubscriptionToken Subscribe(engine::Delegate<void(const T&)> action) {
        return ServiceBus().Subscribe<T>(std::move(action));
    }
    template <EventRecord T>
    SubscriptionToken SubscribeOnView(engine::Delegate<void(const T&)> action) {
        return ViewEventBus::Subscribe<T>(std::move(action));
    }

protected:
    virtual ServiceEventBus ServiceBus() const = 0;
};

/// Base of the notifiers: keeps the badge and its subscriptions, which end with the notifier, so
/// a destroyed badge leaves nothing listening behind it.
class BadgeNotifier : public IBadgeNotifier, public engine::Lifetime {
public:
    BadgeNotifier(ISubscriber& hub, INotificationText& target) : _hub(hub), _target(target) {}
    ~BadgeNotifier() override;

    std::size_t SubscriptionCount() const { return _serviceTokens.size() + _viewTokens.size(); }

protected:
    /// Recomputes the badge on every event of class T on the service bus.
    template <EventRecord T>
    void RecountOn() {
        _serviceTokens.push_back(_hub.Subscribe<T>(engine::Bind<&BadgeNotifier::OnEvent<T>>(this)));
    }
    /// The same on the view bus.
    template <EventRecord T>
    void RecountOnView() {
        _viewTokens.push_back(_hub.SubscribeOnView<T>(engine::Bind<&BadgeNotifier::OnEvent<T>>(this)));
    }
    INotificationText& Target() const { return _target; }

private:
    template <EventRecord T>
    void OnEvent(const T& e) {
        SetValue(&e);
    }

    ISubscriber& _hub;
    INotificationText& _target;
    std::vector<SubscriptionToken> _serviceTokens;
    std::vector<SubscriptionToken> _viewTokens;
    ServiceEventBus _bus;
};

}  // namespace Tessarn
