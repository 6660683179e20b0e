/*
 * Switches a control between an active and a disabled look by cross-fading two graphics, tinting
 * one graphic or changing a rectangle's width. Each SwitchState begins with StartSwitch, which
 * finishes the previous switch and hands back an empty sequence. An instant switch kills that
 * sequence and writes the end values directly; otherwise tweens towards the same values are added
 * to it.
 */
#include "game/presentation/transitions/UISwitchTweenAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

namespace {
engine::Tween FadeTo(engine::Graphic& graphic, float alpha, float duration) {
    // The tween outlives this call, so the lambdas capture a Ref by value instead of the graphic
    // parameter.
    engine::Ref<engine::Graphic> ref(&graphic);
    return engine::Tweens::To<float>([ref] { return ref->Tint.A; }, [ref](const float& a) { ref->Tint.A = a; }, alpha,
                                     duration)
        .SetTarget(graphic);
}
}  // namespace

// The result refers to the member itself, so it stands for this switch only until the next
// StartSwitch.
engine::Sequence& UISwitchTweenAnimation::StartSwitch() {
    if (_switchSeq.IsActive()) {
        // Completion runs ForgetSwitch, which assigns _switchSeq, so the kill works on a copy of
        // the handle.
        engine::Sequence running = _switchSeq;
        // Unlike the window animations, a switch is completed rather than cut off, so the next one
        // starts from settled values.
        running.Kill(true);
    }
    _switchSeq = engine::Tweens::NewSequence();
    _switchSeq.SetTarget(*this).OnComplete(engine::Bind<&UISwitchTweenAnimation::ForgetSwitch>(this));
    return _switchSeq;
}

void UISwitchTweenAnimation::OnDestroy() {
    // On destruction the sequence is dropped without being completed.
    if (_switchSeq.IsActive()) _switchSeq.Kill(false);
}

// ---- Cross-fade ----

void GraphicFadeSwitchAnimation::Describe(engine::ClassBuilder<GraphicFadeSwitchAnimation>& c) {
    c.Field<&GraphicFadeSwitchAnimation::Disabled>("Disabled")
        .Field<&GraphicFadeSwitchAnimation::Active>("Active")
        .Field<&GraphicFadeSwitchAnimation::TransitionDurationIn>("TransitionDurationIn")
        .Field<&GraphicFadeSwitchAnimation::TransitionDurationOut>("TransitionDurationOut");
}

// Disabled is the graphic shown in the disabled state, not one that is switched off: with active
// false it gets alpha 1 and an active object, while Active gets alpha 0 and an inactive one.
// Either may be absent.
void GraphicFadeSwitchAnimation::ApplyInstantly(bool active) {
    if (auto* disabled = Disabled.TryGet()) {
        disabled->Tint.A = active ? 0.0f : 1.0f;
        disabled->Owner().SetActive(!active);
    }
    if (auto* shown = Active.TryGet()) {
        shown->Tint.A = active ? 1.0f : 0.0f;
        shown->Owner().SetActive(active);
    }
}

void GraphicFadeSwitchAnimation::SwitchState(bool active, bool instantly) {
    engine::Sequence& seq = StartSwitch();
    if (instantly) {
        // The new sequence is still empty; StartSwitch was needed only to finish the previous
        // switch before the values are written.
        seq.Kill(false);
        ApplyInstantly(active);
        return;
    }
    // The incoming graphic's object must be active before the fade, or it would not be seen fading
    // in. The outgoing one stays active so that it can be seen fading out.
    if (auto* incoming = (active ? Active : Disabled).TryGet()) incoming->Owner().SetActive(true);
    const float duration = active ? TransitionDurationIn : TransitionDurationOut;
    if (auto* disabled = Disabled.TryGet()) seq.Join(FadeTo(*disabled, active ? 0.0f : 1.0f, duration));
    if (auto* shown = Active.TryGet()) seq.Join(FadeTo(*shown, active ? 1.0f : 0.0f, duration));
    // Joined fades run side by side and the callback is appended behind them: with a duration of
    // 0.3 both graphics fade for 0.3 seconds, then it runs.
    seq.AppendCallback(active ? engine::Bind<&GraphicFadeSwitchAnimation::ShowActive>(this)
                              : engine::Bind<&GraphicFadeSwitchAnimation::ShowDisabled>(this));
}

// ---- Colour ----

void GraphicColorSwitchAnimation::Describe(engine::ClassBuilder<GraphicColorSwitchAnimation>& c) {
    c.Field<&GraphicColorSwitchAnimation::Graphic>("Graphic")
        .Field<&GraphicColorSwitchAnimation::DisabledStateColor>("DisabledStateColor")
        .Field<&GraphicColorSwitchAnimation::ActiveStateColor>("ActiveStateColor")
        .Field<&GraphicColorSwitchAnimation::DurationIn>("DurationIn")
        .Field<&GraphicColorSwitchAnimation::DurationOut>("DurationOut");
}

void GraphicColorSwitchAnimation::SwitchState(bool active, bool instantly) {
    engine::Sequence& seq = StartSwitch();
    // An empty field is filled with the owner's own graphic on first use and kept for later
    // switches.
    if (!Graphic) Graphic = Owner().GetComponent<engine::Graphic>();
    auto* graphic = Graphic.TryGet();
    if (!graphic) return;
    // The whole colour is the goal, alpha included, so the two state colours can also differ in
    // opacity.
    const engine::Color end = active ? ActiveStateColor : DisabledStateColor;
    if (instantly) {
        seq.Kill(false);
        graphic->Tint = end;
        return;
    }
    engine::Ref<engine::Graphic> ref(graphic);
    seq.Append(engine::Tweens::To<engine::Color>([ref] { return ref->Tint; },
                                                 [ref](const engine::Color& c) { ref->Tint = c; }, end,
                                                 active ? DurationIn : DurationOut)
                   .SetTarget(*graphic));
}

// ---- Width ----

void RectTransformExpandAnimation::Describe(engine::ClassBuilder<RectTransformExpandAnimation>& c) {
    c.Field<&RectTransformExpandAnimation::RectTransform>("RectTransform")
        .Field<&RectTransformExpandAnimation::DisabledStateWidth>("DisabledStateWidth")
        .Field<&RectTransformExpandAnimation::ActiveStateWidth>("ActiveStateWidth")
        .Field<&RectTransformExpandAnimation::DurationIn>("DurationIn")
        .Field<&RectTransformExpandAnimation::DurationOut>("DurationOut");
}

// Falls back to the owner's rectangle and remembers it; null when there is none.
engine::RectTransform* RectTransformExpandAnimation::Target() {
    if (!RectTransform) RectTransform = Owner().GetComponent<engine::RectTransform>();
    return RectTransform.TryGet();
}

void RectTransformExpandAnimation::SwitchState(bool active, bool instantly) {
    // Stored before any early return, because SetStateWidthValues later picks the width by this
    // state.
    _isActive = active;
    engine::Sequence& seq = StartSwitch();
    auto* rect = Target();
    if (!rect) return;
    const float width = active ? ActiveStateWidth : DisabledStateWidth;
    if (instantly) {
        seq.Kill(false);
        // Only the x size is written, here and in the tween, so the height keeps its value.
        rect->SizeDelta.x = width;
        return;
    }
    engine::Ref<engine::RectTransform> ref(rect);
    seq.Append(engine::Tweens::To<float>([ref] { return ref->SizeDelta.x; },
                                         [ref](const float& w) { ref->SizeDelta.x = w; }, width,
                                         active ? DurationIn : DurationOut)
                   .SetTarget(*rect));
}

// Changes the widths used by later switches. In the active state, values of 200 and 80 with
// applyWidth set the rectangle to 200 at once, without a tween; without applyWidth its present
// width is left alone.
void RectTransformExpandAnimation::SetStateWidthValues(float activeWidth, float disableWidth, bool applyWidth) {
    ActiveStateWidth = activeWidth;
    DisabledStateWidth = disableWidth;
    if (!applyWidth) return;
    if (auto* rect = Target()) rect->SizeDelta.x = _isActive ? ActiveStateWidth : DisabledStateWidth;
}

}  // namespace Tessarn
