/*
 * Alternates a down and an up trigger on the building's animation activator until it is stopped or
 * disabled. Starting, restarting and stopping go through PlaySequence, which keeps at most one
 * loop alive in the shared routine handle.
 */
#include "game/world/buildings/animators/FishingPlaceAnimatorController.h"

#include "game/world/buildings/animators/SceneAnimatorWaits.h"
#include "game/world/buildings/upgrades/BuildingUpgradeAnimationActivator.h"

namespace Tessarn {

void FishingPlaceAnimatorController::Describe(engine::ClassBuilder<FishingPlaceAnimatorController>& c) {
    c.Field<&FishingPlaceAnimatorController::_animationActivator>("_animationActivator")
        .Field<&FishingPlaceAnimatorController::_downTriggerKey>("_downTriggerKey")
        .Field<&FishingPlaceAnimatorController::_upTriggerKey>("_upTriggerKey")
        .Field<&FishingPlaceAnimatorController::_downDelay>("_downDelay")
        .Field<&FishingPlaceAnimatorController::_upDelay>("_upDelay")
        .Operation<&FishingPlaceAnimatorController::StartSequence>("PlaySequence")
        .Operation<&FishingPlaceAnimatorController::StopSequence>("StopSequence");
}

void FishingPlaceAnimatorController::PlaySequence(bool isPlaying) {
    // The old loop is stopped first even on a start; otherwise two loops would fire triggers out
    // of step.
    engine::StopRoutine(_routine);
    _routine = {};
    if (isPlaying && IsActiveAndEnabled()) _routine = engine::StartRoutine(*this, DipAndLift());
}

void FishingPlaceAnimatorController::OnDisable() { PlaySequence(false); }

void FishingPlaceAnimatorController::Fire(const std::string& trigger) {
    if (auto* activator = _animationActivator.TryGet()) activator->Set_Trigger(trigger);
}

engine::Routine FishingPlaceAnimatorController::DipAndLift() {
    for (;;) {
        Fire(_downTriggerKey);
        // This wait is the time spent down. With the default delays Up fires 6.66 s after Down,
        // and the next Down 3.33 s later, a cycle of 9.99 s.
        co_await WaitAtLeastAFrame(_upDelay);
        Fire(_upTriggerKey);
        co_await WaitAtLeastAFrame(_downDelay);
    }
}

}  // namespace Tessarn
