#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/events/ViewEventBus.h"

namespace Tessarn {

class PopupQueueService;

/// The base of every trigger record of a module file ("TriggerData": {"Class": ...}).
struct TutorialTriggerData {
    ENGINE_ROOT_CLASS(TutorialTriggerData)
public:
    virtual ~TutorialTriggerData() = default;
    static void Describe(engine::ClassBuilder<TutorialTriggerData>&) {}
};

/// Watches one game situation and starts its module when it arises. The tutorial asks every live
/// trigger once a game minute; asking spends the readiness.
class ITutorialTrigger {
public:
    virtual ~ITutorialTrigger() = default;
    virtual const std::string& TutorialModuleId() const = 0;
    virtual void Init() = 0;
    /// True once when the trigger fires.
    virtual bool TryTriggerTutorial() = 0;
    /// Stops listening; the trigger never becomes ready again in this run.
    virtual void Deinit() = 0;
};

/// The common part of the trigger kinds: the readiness, the subscriptions on both buses and the
/// window queue, which most kinds wait on so as not to cover a window.
class TutorialTriggerBase : public ITutorialTrigger, public engine::Lifetime {
public:
    explicit TutorialTriggerBase(std::string moduleId) : _moduleId(std::move(moduleId)) {}
    // The subscriptions are bound to this object's life: once it is gone the buses pass them over.
    ~TutorialTriggerBase() override = default;

    const std::string& TutorialModuleId() const override { return _moduleId; }
    void Init() override;
    bool TryTriggerTutorial() override;
    void Deinit() override { Unsubscribe(); }

    bool CanTriggerTutor = false;

protected:
    /// Fires only while no window but the HUD and the reward effects is shown or queued.
    virtual bool WaitsForWindows() const { return true; }
    static bool IsCurrentLocation(const std::string& locationId);

    template <EventRecord T>
    void Subscribe(engine::Delegate<void(const T&)> action) {
        _serviceTokens.push_back(EventBuses::Current().Service.Subscribe<T>(std::move(action)));
    }
    template <EventRecord T>
    void SubscribeOnView(engine::Delegate<void(const T&)> action) {
        _viewTokens.push_back(ViewEventBus::Subscribe<T>(std::move(action)));
    }

private:
    void Unsubscribe();

    std::string _moduleId;
    PopupQueueService* _popupQueue = nullptr;
    std::vector<SubscriptionToken> _serviceTokens;
    std::vector<SubscriptionToken> _viewTokens;
};

/// A trigger kind over its own record, which the module keeps for the whole run.
template <class T>
class TutorialTrigger : public TutorialTriggerBase {
public:
    TutorialTrigger(std::string moduleId, const T& data) : TutorialTriggerBase(std::move(moduleId)), Data(data) {}

protected:
    const T& Data;
};

}  // namespace Tessarn
