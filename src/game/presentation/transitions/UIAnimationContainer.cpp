/*
 * Runs all animations of one element for a trigger and reports the end of the transition through a
 * callback. Trigger first drops whatever was pending, then starts the animations now or through a
 * delay routine, and times the callback with a second routine. Both routines and the callback are
 * members, so a new trigger or the destruction of the container can cancel them.
 */
#include "game/presentation/transitions/UIAnimationContainer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/framework/routines/RoutineHelper.h"

namespace Tessarn {

void UIAnimationContainer::Describe(engine::ClassBuilder<UIAnimationContainer>& c) {
    c.Field<&UIAnimationContainer::Animations>("Animations")
        .Field<&UIAnimationContainer::ConnectedElement>("ConnectedElement");
}

template <class F>
void UIAnimationContainer::NotingPlace(F&& work) const {
    // The failure itself travels on to the caller, which logs it; only this container knows where it happened.
    try {
        work();
    } catch (...) {
        LogPlace();
        throw;
    }
}

void UIAnimationContainer::Trigger(UITransitionTrigger trigger, bool instantly, engine::Delegate<void()> callback,
                                   std::optional<float> customDuration) {
    // The work runs before NotingPlace returns, so capturing the parameters by reference is
    // enough.
    NotingPlace([&] {
        StopPending();
        auto found = _delays.find(trigger);
        const float delay = found == _delays.end() ? 0.0f : found->second;
        if (delay > 0) {
            // Only an Open hides the element while it waits; a Close leaves it visible until its
            // animations start.
            if (trigger == UITransitionTrigger::Open)
                if (auto* element = ConnectedElement.TryGet()) element->SetActive(false);
            // The routine's delegate takes no arguments, so the trigger is kept in a member for
            // StartDelayed.
            _delayedTrigger = trigger;
            _delayRoutine = RoutineHelper::After(delay, engine::Bind<&UIAnimationContainer::StartDelayed>(this));
        } else {
            StartAnimations(trigger);
        }

        if (instantly) {
            // The animations were started above, so this completes them and leaves the element in
            // its end state.
            for (UIAnimation* animation : LiveAnimations()) animation->EndInstantly();
            if (callback.IsAlive()) callback();
            return;
        }
        // Without animations a transition has nothing to wait for and ends at once.
        const float wait = customDuration ? *customDuration : GetDuration(trigger) + delay;
        if (wait <= 0) {
            if (callback.IsAlive()) callback();
            return;
        }
        _callback = std::move(callback);
        _transitionRoutine = RoutineHelper::After(wait, engine::Bind<&UIAnimationContainer::Complete>(this));
    });
}

void UIAnimationContainer::SetDelay(UITransitionTrigger trigger, float delay) { _delays.insert_or_assign(trigger, delay); }

float UIAnimationContainer::GetDuration(UITransitionTrigger trigger) const {
    // The animations run together, so the transition lasts as long as the longest one.
    float longest = 0;
    for (UIAnimation* animation : LiveAnimations())
        longest = std::max(longest, animation->GetTriggerDuration(trigger));
    return longest;
}

void UIAnimationContainer::StartAnimations(UITransitionTrigger trigger) {
    for (UIAnimation* animation : LiveAnimations()) animation->Trigger(trigger);
}

void UIAnimationContainer::StartDelayed() {
    _delayRoutine = {};
    NotingPlace([this] {
        if (_delayedTrigger == UITransitionTrigger::Open)
            if (auto* element = ConnectedElement.TryGet()) element->SetActive(true);
        StartAnimations(_delayedTrigger);
    });
}

void UIAnimationContainer::Complete() {
    _transitionRoutine = {};
    // The callback is moved out before it runs, because it may call Trigger again, which clears
    // and refills _callback.
    auto callback = std::move(_callback);
    _callback = {};
    NotingPlace([&callback] {
        if (callback.IsAlive()) callback();
    });
}

// The dropped callback is not called, so the caller of a replaced transition hears nothing.
// Sequences already playing are left to the animations themselves.
void UIAnimationContainer::StopPending() {
    RoutineHelper::Stop(_transitionRoutine);
    RoutineHelper::Stop(_delayRoutine);
    _transitionRoutine = {};
    _delayRoutine = {};
    _callback = {};
}

void UIAnimationContainer::OnDestroy() { StopPending(); }

void UIAnimationContainer::LogPlace() const {
    std::string path;
    if (!Owner().Parent()) {
        path = "root";
    } else {
        // The ancestors below the root and the object itself.
        for (const engine::GameObject* o = &Owner(); o->Parent(); o = o->Parent())
            path = o->Name() + (path.empty() ? "" : "/" + path);
    }
    engine::Log::Info("[Transition] -->{}/{}", path, Owner().Name());
}

// Returns a separate list in authored order, so a change to Animations during a loop does not
// disturb that loop.
std::vector<UIAnimation*> UIAnimationContainer::LiveAnimations() const {
    std::vector<UIAnimation*> live;
    live.reserve(Animations.size());
    for (const auto& animation : Animations)
        if (auto* a = animation.TryGet()) live.push_back(a);
    return live;
}

}  // namespace Tessarn
