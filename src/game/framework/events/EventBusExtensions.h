#pragma once
#include <utility>

#include "game/framework/events/EventBus.h"

namespace Tessarn {

/// Free-standing forms of the bus operations, for code that holds a bus rather than being a
/// service. A record goes out under its own class: the base EventBase cannot be published.
struct EventBusExtensions {
    template <EventRecord T>
    static void Publish(const T& eventItem, EventBus& bus) { bus.Publish(eventItem); }
    template <EventRecord T>
    static void PublishAsync(T eventItem, EventBus& bus) { bus.PublishAsync(std::move(eventItem)); }
    template <EventRecord T>
    static void PublishAsync(T eventItem, EventBus& bus, engine::Delegate<void()> callback) {
        bus.PublishAsync(std::move(eventItem), std::move(callback));
    }
    static void Unsubscribe(const SubscriptionToken& token, EventBus& bus) { bus.Unsubscribe(token); }
};

}  // namespace Tessarn
