/*
 * Scales a target object to one size on Open and to another on Close. VInit puts the target at its
 * starting scale, and each trigger then replaces the running sequence with one scale tween from
 * the current size.
 */
#include "game/presentation/transitions/UIAnimScale.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tessarn {

void UIAnimScale::Describe(engine::ClassBuilder<UIAnimScale>& c) {
    c.Field<&UIAnimScale::Target>("Target")
        .Field<&UIAnimScale::ScaleFromStart>("ScaleFromStart")
        .Field<&UIAnimScale::CustomDurationIn>("CustomDurationIn")
        .Field<&UIAnimScale::CustomDurationOut>("CustomDurationOut")
        .Field<&UIAnimScale::CustomScaleIn>("CustomScaleIn")
        .Field<&UIAnimScale::CustomScaleOut>("CustomScaleOut")
        .Field<&UIAnimScale::CustomCurveIn>("CustomCurveIn")
        .Field<&UIAnimScale::CustomCurveOut>("CustomCurveOut");
}

void UIAnimScale::VInit() {
    // Overwrites the scale the object was authored with; nothing is recorded, because both end
    // sizes are fields.
    if (auto* target = Target.TryGet()) target->GetTransform().SetLocalScale(ScaleFromStart);
}

void UIAnimScale::HandleTrigger(UITransitionTrigger trigger) {
    auto* target = Target.TryGet();
    if (!target) return;
    const bool open = trigger == UITransitionTrigger::Open;
    // The end scales are absolute, not factors: with CustomScaleIn at 1.5, opening twice still
    // ends at 1.5.
    StartSequence().Append(engine::Tweens::Scale(target->GetTransform(), open ? CustomScaleIn : CustomScaleOut,
                                                 open ? CustomDurationIn : CustomDurationOut)
                               .SetEase(open ? CustomCurveIn : CustomCurveOut));
}

float UIAnimScale::GetTriggerDuration(UITransitionTrigger trigger) const {
    if (trigger == UITransitionTrigger::Open) return CustomDurationIn;
    if (trigger == UITransitionTrigger::Close) return CustomDurationOut;
    return -1;
}

}  // namespace Tessarn
