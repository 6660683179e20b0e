/*
 * Declares the scale part of a window transition, which carries its sizes, durations and curves
 * itself instead of reading a shared data block.
 */
#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "game/presentation/transitions/UIAnimation.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Scales an element to one size on Open and another on Close; it starts at `ScaleFromStart`.
class UIAnimScale : public UIAnimation {
    ENGINE_CLASS(UIAnimScale, UIAnimation)
public:
    static void Describe(engine::ClassBuilder<UIAnimScale>& c);

    // There is no fallback to the component's own object; left empty, triggers do nothing.
    engine::Ref<engine::GameObject> Target;
    glm::vec3 ScaleFromStart{1};
    float CustomDurationIn = 1;
    float CustomDurationOut = 1;
    glm::vec3 CustomScaleIn{1.5f};
    // With the defaults an element starts at 1, grows to 1.5 on Open and returns to 1 on Close.
    glm::vec3 CustomScaleOut{1};
    engine::AnimationCurve CustomCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve CustomCurveOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void HandleTrigger(UITransitionTrigger trigger) override;
    float GetTriggerDuration(UITransitionTrigger trigger) const override;

protected:
    void VInit() override;
};

}  // namespace Tessarn
