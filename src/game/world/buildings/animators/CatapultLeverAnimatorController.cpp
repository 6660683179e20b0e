/*
 * Fires an animator trigger after a delay, through a routine that is kept so it can be cancelled.
 * At most one push is pending at a time.
 */
#include "game/world/buildings/animators/CatapultLeverAnimatorController.h"

#include "engine/animation/Animator.h"
#include "game/world/buildings/animators/SceneAnimatorWaits.h"

namespace Tessarn {

void CatapultLeverAnimatorController::Describe(engine::ClassBuilder<CatapultLeverAnimatorController>& c) {
    c.Field<&CatapultLeverAnimatorController::_animator>("_animator")
        .Field<&CatapultLeverAnimatorController::_triggerKey>("_triggerKey")
        .Operation<&CatapultLeverAnimatorController::PushLeverNow>("PushLever");
}

void CatapultLeverAnimatorController::PushLever(float delay) {
    // A new push replaces a waiting one: calls at 0 and 1 seconds with a delay of 2 fire once, at
    // about 3.
    engine::StopRoutine(_push);
    _push = {};
    if (IsActiveAndEnabled()) _push = engine::StartRoutine(*this, PushAfter(delay));
}

void CatapultLeverAnimatorController::OnDisable() {
    engine::StopRoutine(_push);
    _push = {};
}

engine::Routine CatapultLeverAnimatorController::PushAfter(float delay) {
    co_await WaitAtLeastAFrame(delay);
    // Resolved after the wait, as the animator may have disappeared meanwhile.
    auto* animator = _animator.TryGet();
    if (animator && !IsBlankKey(_triggerKey)) animator->SetTrigger(_triggerKey);
}

}  // namespace Tessarn
