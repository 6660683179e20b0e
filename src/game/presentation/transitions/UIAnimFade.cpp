/*
 * Fades a list of canvas groups and a list of graphics together, with durations and curves taken
 * either from Data or from the custom fields. VInit has to run first, because it records the
 * alphas that a later Open fades back to. HandleTrigger picks the curve and duration, and FadeAll
 * joins one tween per live element into a single new sequence.
 */
#include "game/presentation/transitions/UIAnimFade.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Tessarn {

void UIAnimFadeData::Describe(engine::ClassBuilder<UIAnimFadeData>& c) {
    c.Field<&UIAnimFadeData::FadeInCurve>("FadeInCurve")
        .Field<&UIAnimFadeData::FadeOutCurve>("FadeOutCurve")
        .Field<&UIAnimFadeData::FadeInDuration>("FadeInDuration")
        .Field<&UIAnimFadeData::FadeOutDuration>("FadeOutDuration");
}

void UIAnimFade::Describe(engine::ClassBuilder<UIAnimFade>& c) {
    c.Field<&UIAnimFade::Data>("Data")
        .Field<&UIAnimFade::ZeroAlphaFromStart>("ZeroAlphaFromStart")
        .Field<&UIAnimFade::CanvasGroups>("CanvasGroups")
        .Field<&UIAnimFade::Graphics>("Graphics")
        .Field<&UIAnimFade::CustomMode>("CustomMode")
        .Field<&UIAnimFade::CustomDurationIn>("CustomDurationIn")
        .Field<&UIAnimFade::CustomDurationOut>("CustomDurationOut")
        .Field<&UIAnimFade::CustomFadeIn>("CustomFadeIn")
        .Field<&UIAnimFade::CustomFadeOut>("CustomFadeOut");
}

void UIAnimFade::VInit() {
    // An element listed twice ends the recording: the first value stands for it.
    for (const auto& ref : Graphics) {
        auto* graphic = ref.TryGet();
        if (!graphic) continue;
        // The alpha is recorded before the next line clears it; in the other order Open would fade
        // to 0.
        if (!_standardImageAlphas.emplace(graphic, graphic->Tint.A).second) return;
        if (ZeroAlphaFromStart) graphic->Tint.A = 0;
    }
    for (const auto& ref : CanvasGroups) {
        auto* group = ref.TryGet();
        if (!group) continue;
        if (!_standardCanvasGroupAlphas.emplace(group, group->Alpha).second) return;
        if (ZeroAlphaFromStart) group->Alpha = 0;
    }
}

void UIAnimFade::HandleTrigger(UITransitionTrigger trigger) {
    // Returning before FadeAll leaves a running sequence alone. Custom mode needs no Data.
    if (!CustomMode && !Data) return;
    const bool open = trigger == UITransitionTrigger::Open;
    const engine::AnimationCurve& curve =
        CustomMode ? (open ? CustomFadeIn : CustomFadeOut) : (open ? Data->FadeInCurve : Data->FadeOutCurve);
    FadeAll(open, GetTriggerDuration(trigger), curve);
}

// Each tween starts from the element's current alpha, so a Close in the middle of an Open fades
// down from the value reached. For a group recorded at 0.8, Open ends at 0.8 and Close at 0.
void UIAnimFade::FadeAll(bool open, float duration, const engine::AnimationCurve& curve) {
    engine::Sequence& seq = StartSequence();
    for (const auto& ref : CanvasGroups) {
        auto* group = ref.TryGet();
        if (!group) continue;
        auto rest = _standardCanvasGroupAlphas.find(group);
        // An element without a recorded alpha ends at 0 on Open too.
        const float end = open ? (rest == _standardCanvasGroupAlphas.end() ? 0.0f : rest->second) : 0.0f;
        // The lambdas hold their own copy of the reference, since they run long after this loop
        // has ended.
        seq.Join(engine::Tweens::To<float>([ref] { return ref->Alpha; }, [ref](const float& a) { ref->Alpha = a; },
                                           end, duration)
                     .SetEase(curve)
                     .SetTarget(*group));
    }
    for (const auto& ref : Graphics) {
        auto* graphic = ref.TryGet();
        if (!graphic) continue;
        auto rest = _standardImageAlphas.find(graphic);
        const float end = open ? (rest == _standardImageAlphas.end() ? 0.0f : rest->second) : 0.0f;
        seq.Join(engine::Tweens::To<float>([ref] { return ref->Tint.A; }, [ref](const float& a) { ref->Tint.A = a; },
                                           end, duration)
                     .SetEase(curve)
                     .SetTarget(*graphic));
    }
}

// Follows the same choice of source as HandleTrigger: the custom fields win, and without Data
// there is no fade to wait for, hence -1.
float UIAnimFade::GetTriggerDuration(UITransitionTrigger trigger) const {
    const bool open = trigger == UITransitionTrigger::Open;
    if (trigger != UITransitionTrigger::Open && trigger != UITransitionTrigger::Close) return -1;
    if (CustomMode) return open ? CustomDurationIn : CustomDurationOut;
    if (!Data) return -1;
    return open ? Data->FadeInDuration : Data->FadeOutDuration;
}

}  // namespace Tessarn
