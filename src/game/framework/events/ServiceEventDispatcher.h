#pragma once
#include <vector>

#include "game/framework/events/ServiceEventBus.h"
#include "game/framework/events/ViewEventBus.h"

namespace Tessarn {

/// What a service's dispatcher offers its owner: dropping every subscription it made.
class IServiceEventDispatcher {
public:
    virtual ~IServiceEventDispatcher() = default;
    virtual void Shutdown() = 0;
};

/// A helper object that publishes and subscribes on a service's behalf and remembers its tokens.
class ServiceEventDispatcher : public IServiceEventDispatcher, public engine::Lifetime {
public:
    explicit ServiceEventDispatcher(ServiceEventBus bus) : _serviceEventBus(bus) {}

    template <EventRecord T>
    void Publish(const T& eventItem) const { _serviceEventBus.Publish(eventItem); }
    template <EventRecord T>
    void PublishOnView(const T& eventItem) const { ViewEventBus::Publish(eventItem); }
    template <EventRecord T>
    void Subscribe(engine::Delegate<void(const T&)> handler) {
        _serviceSubscriptions.push_back(_serviceEventBus.Subscribe<T>(std::move(handler)));
    }
    template <EventRecord T>
    void SubscribeOnView(engine::Delegate<void(const T&)> handler) {
        _viewSubscriptions.push_back(ViewEventBus::Subscribe<T>(std::move(handler)));
    }

    void Shutdown() override {
        _serviceEventBus.Unsubscribe(_serviceSubscriptions);
        _serviceSubscriptions.clear();
        ViewEventBus::Unsubscribe(_viewSubscriptions);
        _viewSubscriptions.clear();
    }

private:
    ServiceEventBus _serviceEventBus;
    std::vector<SubscriptionToken> _serviceSubscriptions;
    std::vector<SubscriptionToken> _viewSubscriptions;
};

/// The dispatcher of one service class, which it also hands back.
template <class TService>
class ServiceGenericEventDispatcher : public ServiceEventDispatcher {
public:
    ServiceGenericEventDispatcher(TService& service, ServiceEventBus bus) : ServiceEventDispatcher(bus), _service(service) {}

    TService& Service() const { return _service; }

private:
    TService& _service;
};

}  // namespace Tessarn
