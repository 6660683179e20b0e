/*
 * Forwards static calls to the view bus without keeping a pointer to it. Each call looks the bus
 * up through the current application, so the very first use may install the service bus and the
 * view bus together.
 */
#pragma once
#include <span>

#include "game/framework/events/EventBuses.h"

namespace Tessarn {

/// Access point of the view bus.
struct ViewEventBus {
    template <EventRecord T>
    static void Publish(const T& eventItem) { Bus().Publish(eventItem); }
    template <EventRecord T>
    static SubscriptionToken Subscribe(engine::Delegate<void(const T&)> handler) {
        return Bus().Subscribe<T>(std::move(handler));
    }
    static void Unsubscribe(const SubscriptionToken& token) { Bus().Unsubscribe(token); }
    static void Unsubscribe(std::span<const SubscriptionToken> tokens) {
        for (const auto& t : tokens) Bus().Unsubscribe(t);
    }
    static EventBus& Bus() { return EventBuses::Current().View; }
};

}  // namespace Tessarn
