#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/framework/events/ServiceEventDispatcher.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

/// Base of every game service: a plain object made once by the locator, started in two phases
/// (PreInit, then Init when the start-up lock reads 0) and ticked every frame. It wraps both buses
/// and keeps the tokens of its own subscriptions.
class Service : public engine::Lifetime {
public:
    Service() = default;
    ~Service() override = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// First phase: fetch other services, load files, raise `lockInteger` to hold the start.
    virtual void PreInit(EventVariable<int>& lockInteger) { (void)lockInteger; }
    /// Second phase, once per run, when the lock reads 0.
    virtual void Init() {}
    /// Every frame, in scaled seconds: the frame time and the time since the game started.
    virtual void Update(float deltaTime, float totalTime) { (void)deltaTime, (void)totalTime; }
    /// Never delivered to services.
    virtual void OnAwake() {}
    /// Once per run, after Init and before the first Update.
    virtual void OnStart() {}
    virtual void OnApplicationFocus(bool isFocused) { (void)isFocused; }
    virtual void OnApplicationPause(bool isPaused) { (void)isPaused; }
    virtual void OnApplicationQuit() {}

    /// Drops every subscription of this service and of its dispatchers.
    void Shutdown();

    /// Set by the locator right after making the service.
    void AttachBus(ServiceEventBus bus) { _eventBus = bus; }

protected:
    template <EventRecord T>
    void Publish(const T& eventItem) const { _eventBus.Publish(eventItem); }
    template <EventRecord T>
    void Subscribe(engine::Delegate<void(const T&)> action) {
        _serviceSubscriptionTokens.push_back(_eventBus.Subscribe<T>(std::move(action)));
    }
    template <EventRecord T>
    void PublishOnView(const T& eventItem) const { ViewEventBus::Publish(eventItem); }
    template <EventRecord T>
    void SubscribeOnView(engine::Delegate<void(const T&)> action) {
        _viewSubscriptionTokens.push_back(ViewEventBus::Subscribe<T>(std::move(action)));
    }

    /// Runs a frame-stepped routine on the shared routine host.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    static void StopRoutine(const engine::RoutineHandle& handle);

    /// Makes a dispatcher from (this service, the service bus) and keeps it for Shutdown.
    template <class T, class Self>
    T& CreateEventDispatcher(Self& self) {
        static_assert(std::is_base_of_v<IServiceEventDispatcher, T>);
        auto dispatcher = std::make_unique<T>(self, _eventBus);
        T& ref = *dispatcher;
        _eventsDispatchers.push_back(std::move(dispatcher));
        return ref;
    }

    const ServiceEventBus& EventBusAccess() const { return _eventBus; }

private:
    ServiceEventBus _eventBus{EventBuses::Current().Service};
    std::vector<SubscriptionToken> _serviceSubscriptionTokens;
    std::vector<SubscriptionToken> _viewSubscriptionTokens;
    std::vector<std::unique_ptr<IServiceEventDispatcher>> _eventsDispatchers;
};

}  // namespace Tessarn
