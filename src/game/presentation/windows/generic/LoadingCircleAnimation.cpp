/*
 * Runs an endless rotation tween on a target object from enable to disable. OnEnable builds the
 * tween and keeps its handle, and OnDisable needs that handle to stop it, since the loop has no
 * end of its own.
 */
#include "game/presentation/windows/generic/LoadingCircleAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

void LoadingCircleAnimation::Describe(engine::ClassBuilder<LoadingCircleAnimation>& c) {
    c.Field<&LoadingCircleAnimation::_target>("_target")
        .Field<&LoadingCircleAnimation::_loopDuration>("_loopDuration")
        .Field<&LoadingCircleAnimation::_clockwise>("_clockwise")
        .Field<&LoadingCircleAnimation::_useCustomCurve>("_useCustomCurve")
        .Field<&LoadingCircleAnimation::_customCurve>("_customCurve");
}

void LoadingCircleAnimation::OnEnable() {
    auto* target = _target.TryGet();
    if (!target) return;
    engine::Transform& transform = target->Owner().GetTransform();
    // Each loop adds a turn to the last, so the spinner never jumps back.
    _tween = engine::Tweens::LocalRotate(transform, {0, 0, _clockwise ? -360.0f : 360.0f}, _loopDuration,
                                              engine::RotateMode::LocalAxisAdd)
                 .SetLoops(-1, engine::LoopType::Incremental)
                 .SetTarget(target->Owner());
    // The ease shapes each single turn. Linear keeps the speed even, 180 degrees a second at the
    // default 2 second loop, while a custom curve can vary it within the turn.
    if (_useCustomCurve) _tween.SetEase(_customCurve);
    else _tween.SetEase(engine::Ease::Linear);
}

void LoadingCircleAnimation::OnDisable() {
    _tween.Kill();
    // Clearing the handle leaves Running() with an empty tween while disabled.
    _tween = {};
}

}  // namespace Tessarn
