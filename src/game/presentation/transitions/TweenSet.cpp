/*
 * Builds one tween sequence for an object from authored curves and the arguments of a single call.
 * Apply settles the duration and starting scale, then lets each Add method put its tweens into the
 * same sequence. Rotation has to come first, since its X tween is the one appended and all later
 * ones join it. The set itself is not modified, but the target's scale and the graphics' alpha may
 * change as soon as Apply is called.
 */
#include "game/presentation/transitions/TweenSet.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/framework/utils/EngineExtensions.h"

namespace Tessarn {

void TweenSet::Args::SetGraphic(engine::Graphic* graphic) {
    // Replaces only the first graphic; others already in the list stay and are faded too.
    if (Graphics.empty())
        Graphics.emplace_back(graphic);
    else
        Graphics.front() = graphic;
}

void TweenSet::Describe(engine::ClassBuilder<TweenSet>& c) {
    c.Field<&TweenSet::Duration>("Duration")
        .Field<&TweenSet::Type>("Type")
        .Field<&TweenSet::DirectMove>("DirectMove")
        .Field<&TweenSet::CustomMove>("CustomMove")
        .Field<&TweenSet::BlendCustomMove>("BlendCustomMove")
        .Field<&TweenSet::Scale>("Scale")
        .Field<&TweenSet::Rotation>("Rotation")
        .Field<&TweenSet::Fade>("Fade")
        .Field<&TweenSet::SetStartAlpha>("SetStartAlpha")
        .Field<&TweenSet::StartAlpha>("StartAlpha")
        .Field<&TweenSet::TargetFadeEnabled>("TargetFadeEnabled")
        .Field<&TweenSet::TargetFadeAlpha>("TargetFadeAlpha")
        .Field<&TweenSet::Loops>("Loops")
        .Field<&TweenSet::LoopType>("LoopType")
        .Field<&TweenSet::CustomTargetCanvasGroup>("CustomTargetCanvasGroup");
}

engine::Sequence TweenSet::Apply(engine::GameObject& target) const { return Apply(target, Args{}); }

engine::Sequence TweenSet::Apply(engine::GameObject& target, Args args) const {
    // A canvas group given by the caller wins over the authored one. The arguments were taken by
    // value, so the caller's own copy is not touched.
    if (CustomTargetCanvasGroup && !args.CanvasGroup) args.CanvasGroup = CustomTargetCanvasGroup;
    engine::Transform& t = target.GetTransform();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.SetTarget(target);
    // Done before any tween is built, so that the scale curves work from 1 and not from a scale
    // left by an earlier animation.
    if (args.UnitSizeOnStart) t.SetLocalScale({1, 1, 1});
    // A custom duration replaces the authored one for every part, which keeps all parts ending
    // together.
    const float duration = args.CustomDuration ? *args.CustomDuration : Duration;

    // Every part runs at the same time: the first is appended, the rest joined to it.
    AddRotation(seq, t, duration);
    AddScale(seq, t, duration);
    AddDirectMove(seq, t, args, duration);
    // AddMoveToTarget reads TargetPos without a test of its own, so this check is its
    // precondition.
    if (args.TargetPos) AddMoveToTarget(seq, target, args, duration);
    if (TargetFadeEnabled) AddFades(seq, args, duration);

    seq.SetUpdate(Type);
    if (Loops != 1) seq.SetLoops(Loops, LoopType);
    return seq;
}

// Each axis has its own tween because each has its own curve. The tweens blend, adding to the same
// transform instead of overwriting each other's axis.
void TweenSet::AddRotation(engine::Sequence& seq, engine::Transform& t, float duration) const {
    seq.Append(engine::Tweens::BlendRotate(t, {1, 0, 0}, duration).SetEase(Rotation.X));
    seq.Join(engine::Tweens::BlendRotate(t, {0, 1, 0}, duration).SetEase(Rotation.Y));
    seq.Join(engine::Tweens::BlendRotate(t, {0, 0, 1}, duration).SetEase(Rotation.Z));
}

void TweenSet::AddScale(engine::Sequence& seq, engine::Transform& t, float duration) const {
    // The step is one unit, so the curve's value is itself the amount added: a curve that reaches
    // 0.5 takes a scale of 1 to 1.5.
    seq.Join(engine::Tweens::BlendScale(t, {1, 0, 0}, duration).SetEase(Scale.X));
    seq.Join(engine::Tweens::BlendScale(t, {0, 1, 0}, duration).SetEase(Scale.Y));
    seq.Join(engine::Tweens::BlendScale(t, {0, 0, 1}, duration).SetEase(Scale.Z));
}

void TweenSet::AddDirectMove(engine::Sequence& seq, engine::Transform& t, const Args& args, float duration) const {
    // The caller's factor stretches the authored curve. With a factor of 200, a curve value of 0.5
    // moves the object by 100, and a factor of 0 keeps that axis still.
    const glm::vec3& s = args.DirectMoveScale;
    seq.Join(engine::Tweens::BlendLocalMove(t, {s.x, 0, 0}, duration).SetEase(DirectMove.X));
    seq.Join(engine::Tweens::BlendLocalMove(t, {0, s.y, 0}, duration).SetEase(DirectMove.Y));
    seq.Join(engine::Tweens::BlendLocalMove(t, {0, 0, s.z}, duration).SetEase(DirectMove.Z));
}

void TweenSet::AddMoveToTarget(engine::Sequence& seq, engine::GameObject& target, const Args& args,
                               float duration) const {
    const glm::vec3 goal = *args.TargetPos;
    const engine::AnimationCurve* curves[3] = {&CustomMove.X, &CustomMove.Y, &CustomMove.Z};
    // The lambdas below run after this method has returned, so they capture this reference by
    // value and not the target parameter.
    engine::Ref<engine::GameObject> ref(&target);
    for (int axis = 0; axis < 3; ++axis) {
        // Only a positive offset shifts the inner keys; otherwise the authored curve is used
        // unchanged.
        engine::AnimationCurve ease = args.InnerKeysOffsetForMove > 0
                                          ? EngineExtensions::OffsetInnerKeys(*curves[axis], args.InnerKeysOffsetForMove)
                                          : *curves[axis];
        engine::Tween move;
        // Local movement is tested first, so BlendCustomMove has no effect on it.
        if (args.IsLocalMovement) {
            move = engine::Tweens::To<float>(
                [ref, axis] { return ref->GetTransform().LocalPosition()[axis]; },
                [ref, axis](const float& v) {
                    // The position is read afresh and only one axis is replaced. Writing back a
                    // stored vector would undo what the tweens of the other two axes, or the
                    // direct move, have just done.
                    glm::vec3 p = ref->GetTransform().LocalPosition();
                    p[axis] = v;
                    ref->GetTransform().SetLocalPosition(p);
                },
                goal[axis], duration);
        } else if (BlendCustomMove) {
            // The distance is fixed when the sequence is built: with a goal of 300 and a position
            // of 120, the tween adds 180, even if the object has moved by the time it plays.
            glm::vec3 by{0};
            by[axis] = goal[axis] - target.GetTransform().Position()[axis];
            move = engine::Tweens::BlendMove(target.GetTransform(), by, duration);
        } else {
            move = engine::Tweens::To<float>(
                [ref, axis] { return ref->GetTransform().Position()[axis]; },
                [ref, axis](const float& v) {
                    glm::vec3 p = ref->GetTransform().Position();
                    p[axis] = v;
                    ref->GetTransform().SetPosition(p);
                },
                goal[axis], duration);
        }
        // Tweens made from lambdas name no object, so their target is set here; the blended move
        // was given the transform itself.
        if (!BlendCustomMove || args.IsLocalMovement) move.SetTarget(target);
        if (args.IsRelativeMovement) move.SetRelative();
        seq.Join(move.SetEase(ease));
    }
}

void TweenSet::AddFades(engine::Sequence& seq, const Args& args, float duration) const {
    // The starting alpha is written at once and before the fade tweens are made. It applies only
    // when the target fade is enabled, because Apply does not call this method otherwise.
    if (SetStartAlpha)
        for (const auto& graphic : args.Graphics)
            if (auto* g = graphic.TryGet()) g->Tint.A = StartAlpha;
    for (const auto& graphic : args.Graphics) {
        auto* g = graphic.TryGet();
        // SetGraphic can store a null graphic, so empty entries are skipped.
        if (!g) continue;
        engine::Ref<engine::Graphic> ref(g);
        // Only the alpha of the tint is animated, which leaves the graphic's colour to other code.
        seq.Join(engine::Tweens::To<float>([ref] { return ref->Tint.A; }, [ref](const float& a) { ref->Tint.A = a; },
                                           TargetFadeAlpha, duration)
                     .SetEase(Fade)
                     .SetTarget(*g));
    }
}

}  // namespace Tessarn
