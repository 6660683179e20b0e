#pragma once
#include <tsl/ordered_map.h>

#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/presentation/transitions/UIAnimation.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Plays every open or close animation of one element together and calls its caller back when
/// the transition is over. Windows play it when they show and hide.
class UIAnimationContainer : public engine::Component {
    ENGINE_CLASS(UIAnimationContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UIAnimationContainer>& c);

    /// In list order; the paths of the animated objects in the template.
    std::vector<engine::Ref<UIAnimation>> Animations;
    /// Hidden while an Open waits for its delay.
    engine::Ref<engine::GameObject> ConnectedElement;

    /// Starts the trigger on every animation (after its delay) and calls `callback` when the
    /// transition is over: after `customDuration` when given, else after the delay and the
    /// longest animation. Instantly, the animations jump to their end and the callback runs at once.
    /// A new trigger replaces the pending completion and delayed start of the previous one.
    void Trigger(UITransitionTrigger trigger, bool instantly, engine::Delegate<void()> callback,
                 std::optional<float> customDuration = std::nullopt);
    void SetDelay(UITransitionTrigger trigger, float delay);
    /// The seconds the longest animation of the trigger takes; 0 without animations.
    float GetDuration(UITransitionTrigger trigger) const;

    bool IsTransitionPending() const { return _transitionRoutine.IsRunning(); }

protected:
    void OnDestroy() override;

private:
    void StartAnimations(UITransitionTrigger trigger);
    void StartDelayed();
    void Complete();
    void StopPending();
    /// Runs `work`; what it throws goes on after the container's place is logged.
    template <class F>
    void NotingPlace(F&& work) const;
    void LogPlace() const;
    std::vector<UIAnimation*> LiveAnimations() const;

    engine::RoutineHandle _transitionRoutine;
    engine::RoutineHandle _delayRoutine;
    tsl::ordered_map<UITransitionTrigger, float> _delays;
    UITransitionTrigger _delayedTrigger = UITransitionTrigger::Open;
    engine::Delegate<void()> _callback;
};

}  // namespace Tessarn
