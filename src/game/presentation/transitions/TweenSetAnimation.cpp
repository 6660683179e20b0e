/*
 * Plays a shared tween set on a chosen object and keeps the handle of the sequence it started.
 * Play, called from outside or by OnEnable, ends the sequence still running and then starts the
 * next one at once or after Delay. StartNow gathers the targets, applies the set and stores the
 * result in _seq. That handle is emptied again when its sequence completes or is killed, so _seq
 * stands for the latest start.
 */
#include "game/presentation/transitions/TweenSetAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/framework/routines/RoutineHelper.h"

namespace Tessarn {

void TweenSetAnimation::Describe(engine::ClassBuilder<TweenSetAnimation>& c) {
    c.Field<&TweenSetAnimation::ID>("ID")
        .Field<&TweenSetAnimation::TweenSet>("TweenSet")
        .Field<&TweenSetAnimation::Delay>("Delay")
        .Field<&TweenSetAnimation::KillSeqOnDisable>("KillSeqOnDisable")
        .Field<&TweenSetAnimation::CompleteSeqOnKill>("CompleteSeqOnKill")
        .Field<&TweenSetAnimation::PlayOnEnable>("PlayOnEnable")
        .Field<&TweenSetAnimation::UnifyBeforePlay>("UnifyBeforePlay")
        .Field<&TweenSetAnimation::TargetTransform>("TargetTransform")
        .Field<&TweenSetAnimation::TargetGraphics>("TargetGraphics")
        .Field<&TweenSetAnimation::TargetCanvasGroup>("TargetCanvasGroup")
        .Operation<&TweenSetAnimation::Play>("Play");
}

engine::GameObject& TweenSetAnimation::Target() {
    if (auto* target = TargetTransform.TryGet()) return *target;
    return Owner();
}

void TweenSetAnimation::Play() {
    if (UnifyBeforePlay) {
        Target().GetTransform().SetLocalScale({1, 1, 1});
        Target().GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    StopSequence();
    if (Delay > 0)
        RoutineExtensions::After(this, Delay, engine::Bind<&TweenSetAnimation::StartNow>(this));
    else
        StartNow();
}

void TweenSetAnimation::StartNow() {
    // Without a set nothing starts, and _seq stays empty after the stop in Play.
    if (!TweenSet) return;
    Tessarn::TweenSet::Args args;
    args.Graphics = TargetGraphics;
    args.CanvasGroup = TargetCanvasGroup;
    const engine::Sequence started = TweenSet->Apply(Target(), args);
    _seq = started;
    // An earlier start still running when this one came (a delayed start is not cancelled) ends
    // without forgetting this one.
    auto forget = engine::Delegate<void()>::Bound(engine::Ref<TweenSetAnimation>(this), [this, started] {
        if (_seq == started) _seq = engine::Sequence();
    });
    _seq.OnComplete(forget).OnKill(forget);
}

void TweenSetAnimation::StopSequence() {
    if (!_seq.IsActive()) return;
    // The kill can run the forget callback, which assigns _seq, so it goes through a copy of the
    // handle.
    engine::Sequence running = _seq;
    // With CompleteSeqOnKill the motion is taken to its end first; otherwise it stops where it
    // stands.
    running.Kill(CompleteSeqOnKill);
    _seq = engine::Sequence();
}

void TweenSetAnimation::OnEnable() {
    if (PlayOnEnable) Play();
}

void TweenSetAnimation::OnDisable() {
    if (KillSeqOnDisable) StopSequence();
}

}  // namespace Tessarn
