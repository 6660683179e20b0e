#pragma once
#include <span>

#include "game/framework/events/EventBuses.h"

namespace Tessarn {

/// Access point of the service bus. Every object of it acts on the one shared bus.
class ServiceEventBus {
public:
    ServiceEventBus() : _bus(&EventBuses::Current().Service) {}
    explicit ServiceEventBus(EventBus& bus) : _bus(&bus) {}

    template <EventRecord T>
    void Publish(const T& eventItem) const { _bus->Publish(eventItem); }
    template <EventRecord T>
    SubscriptionToken Subscribe(engine::Delegate<void(const T&)> handler) const {
        return _bus->Subscribe<T>(std::move(handler));
    }
    void Unsubscribe(const SubscriptionToken& token) const { _bus->Unsubscribe(token); }
    void Unsubscribe(std::span<const SubscriptionToken> tokens) const {
        for (const auto& t : tokens) _bus->Unsubscribe(t);
    }
    EventBus& Bus() const { return *_bus; }

private:
    EventBus* _bus;
};

}  // namespace Tessarn
