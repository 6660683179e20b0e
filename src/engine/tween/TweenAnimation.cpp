/*
 * Plays one tween on the object's transform from settings held as component fields. Play kills the
 * previous tween, lets Build make one of the chosen kind and then applies the shared settings;
 * OnEnable can call it, and OnDisable kills what is running.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenAnimation::Describe(ClassBuilder<TweenAnimation>& c) {
    c.Field<&TweenAnimation::Type>("type")
        .Field<&TweenAnimation::EndValue>("endValue")
        .Field<&TweenAnimation::Relative>("relative")
        .Field<&TweenAnimation::Duration>("duration")
        .Field<&TweenAnimation::EaseType>("ease")
        .Field<&TweenAnimation::Curve>("curve")
        .Field<&TweenAnimation::Delay>("delay")
        .Field<&TweenAnimation::Loops>("loops")
        .Field<&TweenAnimation::Loop>("loopType")
        .Field<&TweenAnimation::Autoplay>("autoplay")
        .Operation<&TweenAnimation::Play>("Play");
}

Tween TweenAnimation::Build() {
    Transform& t = GetTransform();
    switch (Type) {
        case TweenAnimationType::Move: return Tweens::Move(t, EndValue, Duration);
        case TweenAnimationType::LocalMove: return Tweens::LocalMove(t, EndValue, Duration);
        case TweenAnimationType::Rotate: return Tweens::Rotate(t, EndValue, Duration);
        case TweenAnimationType::LocalRotate: return Tweens::LocalRotate(t, EndValue, Duration);
        case TweenAnimationType::Scale: return Tweens::Scale(t, EndValue, Duration);
        case TweenAnimationType::BlendLocalMove: return Tweens::BlendLocalMove(t, EndValue, Duration);
        case TweenAnimationType::BlendRotate: return Tweens::BlendRotate(t, EndValue, Duration);
        case TweenAnimationType::BlendScale: return Tweens::BlendScale(t, EndValue, Duration);
    }
    // A type outside the enum gives an empty handle, on which the settings made by Play do
    // nothing.
    return {};
}

void TweenAnimation::Play() {
    // OnDisable is what ends the tween, so none is started while the component is inactive.
    if (!IsActiveAndEnabled()) return;
    // Killed without completing, so the transform stays where it is and the new tween reads its
    // start from there.
    _tween.Kill();
    _tween = Build();
    _tween.SetRelative(Relative).SetDelay(Delay).SetLoops(Loops, Loop);
    if (Curve.Empty())
        _tween.SetEase(EaseType);
    else
        _tween.SetEase(Curve);
}

// An endless tween cannot jump to its end, so even with `complete` it stops where it is.
void TweenAnimation::Stop(bool complete) { _tween.Kill(complete); }

void TweenAnimation::OnEnable() {
    if (Autoplay) Play();
}

// The transform keeps the values reached so far.
void TweenAnimation::OnDisable() { _tween.Kill(); }

}  // namespace engine
