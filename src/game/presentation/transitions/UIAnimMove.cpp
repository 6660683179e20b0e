/*
 * Slides a rectangle by tweening its anchored position. VInit stores the resting position, which
 * is where an Open ends; a Close ends at To. HandleTrigger takes durations and curves from Data or
 * the custom fields, applies the random stretch, and replaces the running sequence with a single
 * move.
 */
#include "game/presentation/transitions/UIAnimMove.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Tessarn {

namespace {
/// A duration or point stretched by a factor drawn from [factor.x, factor.y].
float Stretch(float value, const glm::vec2& factor) {
    // The drawn number is a fraction added to the value, not a multiplier: a duration of 0.5 with
    // a draw of 0.2 becomes 0.6. A zero factor skips the draw.
    return IsNearlyZero(factor) ? value : value + value * RandomBetween(factor.x, factor.y);
}
glm::vec2 Stretch(const glm::vec2& value, const glm::vec2& factor) {
    // One draw serves both axes, so the point moves along its line through the origin: (100, -40)
    // with a draw of 0.1 becomes (110, -44).
    return IsNearlyZero(factor) ? value : value + value * RandomBetween(factor.x, factor.y);
}
}  // namespace

void UIAnimMoveData::Describe(engine::ClassBuilder<UIAnimMoveData>& c) {
    c.Field<&UIAnimMoveData::DurationIn>("DurationIn")
        .Field<&UIAnimMoveData::DurationOut>("DurationOut")
        .Field<&UIAnimMoveData::CurveIn>("CurveIn")
        .Field<&UIAnimMoveData::CurveOut>("CurveOut");
}

void UIAnimMove::Describe(engine::ClassBuilder<UIAnimMove>& c) {
    c.Field<&UIAnimMove::RectTransform>("RectTransform")
        .Field<&UIAnimMove::Data>("Data")
        .Field<&UIAnimMove::From>("From")
        .Field<&UIAnimMove::To>("To")
        .Field<&UIAnimMove::FromRandomizeFactor>("FromRandomizeFactor")
        .Field<&UIAnimMove::ToRandomizeFactor>("ToRandomizeFactor")
        .Field<&UIAnimMove::CustomMode>("CustomMode")
        .Field<&UIAnimMove::CustomDurationIn>("CustomDurationIn")
        .Field<&UIAnimMove::CustomDurationInRandomizeFactor>("CustomDurationInRandomizeFactor")
        .Field<&UIAnimMove::CustomDurationOut>("CustomDurationOut")
        .Field<&UIAnimMove::CustomDurationOutRandomizeFactor>("CustomDurationOutRandomizeFactor")
        .Field<&UIAnimMove::CustomCurveIn>("CustomCurveIn")
        .Field<&UIAnimMove::CustomCurveOut>("CustomCurveOut");
}

// Looks up the owner's rectangle on first use and stores it in the field. The result can still be
// null, so callers check it.
engine::RectTransform* UIAnimMove::Target() {
    if (!RectTransform) RectTransform = Owner().GetComponent<engine::RectTransform>();
    return RectTransform.TryGet();
}

void UIAnimMove::VInit() {
    // Has to happen before the first Open, which moves the rectangle away to From.
    if (auto* rect = Target()) _defaultAnchorPos = rect->AnchoredPosition;
}

void UIAnimMove::HandleTrigger(UITransitionTrigger trigger) {
    engine::RectTransform* rect = Target();
    if (!rect || (!CustomMode && !Data)) return;
    float durationIn = CustomMode ? CustomDurationIn : Data->DurationIn;
    float durationOut = CustomMode ? CustomDurationOut : Data->DurationOut;
    // Only custom durations are stretched; From and To are stretched in both modes.
    if (CustomMode) {
        durationIn = Stretch(durationIn, CustomDurationInRandomizeFactor);
        durationOut = Stretch(durationOut, CustomDurationOutRandomizeFactor);
    }
    const bool open = trigger == UITransitionTrigger::Open;
    const engine::AnimationCurve& curve =
        CustomMode ? (open ? CustomCurveIn : CustomCurveOut) : (open ? Data->CurveIn : Data->CurveOut);
    glm::vec2 end = _defaultAnchorPos;
    if (open) {
        // Open jumps to its starting point, whereas Close leaves from wherever the rectangle is
        // now, even in the middle of an Open.
        rect->AnchoredPosition = Stretch(From, FromRandomizeFactor);
    } else {
        end = Stretch(To, ToRandomizeFactor);
    }
    engine::Ref<engine::RectTransform> ref(rect);
    StartSequence().Append(engine::Tweens::To<glm::vec2>([ref] { return ref->AnchoredPosition; },
                                                         [ref](const glm::vec2& p) { ref->AnchoredPosition = p; }, end,
                                                         open ? durationIn : durationOut)
                               .SetEase(curve)
                               .SetTarget(*rect));
}

float UIAnimMove::GetTriggerDuration(UITransitionTrigger trigger) const {
    if (trigger != UITransitionTrigger::Open && trigger != UITransitionTrigger::Close) return -1;
    const bool open = trigger == UITransitionTrigger::Open;
    if (CustomMode) return open ? CustomDurationIn : CustomDurationOut;
    // Without Data HandleTrigger plays nothing, and the negative value tells the container so.
    if (!Data) return -1;
    return open ? Data->DurationIn : Data->DurationOut;
}

}  // namespace Tessarn
