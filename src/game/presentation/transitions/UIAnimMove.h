#pragma once
#include <glm/vec2.hpp>

#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "game/presentation/transitions/UIAnimation.h"

namespace engine {
class RectTransform;
}

namespace Tessarn {

/// Durations and eases shared by the moves (and, by shape, the scales) of many windows.
struct UIAnimMoveData {
    static void Describe(engine::ClassBuilder<UIAnimMoveData>& c);
    float DurationIn = 0.5f;
    float DurationOut = 0.5f;
    engine::AnimationCurve CurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve CurveOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};
using UIAnimScaleData = UIAnimMoveData;

/// Slides a screen rectangle in from `From` to its resting place on Open and out to `To` on Close.
class UIAnimMove : public UIAnimation {
    ENGINE_CLASS(UIAnimMove, UIAnimation)
public:
    static void Describe(engine::ClassBuilder<UIAnimMove>& c);

    /// Its own rectangle when left out.
    engine::Ref<engine::RectTransform> RectTransform;
    std::optional<UIAnimMoveData> Data;
    glm::vec2 From{0};
    glm::vec2 To{0};
    glm::vec2 FromRandomizeFactor{0};
    glm::vec2 ToRandomizeFactor{0};
    bool CustomMode = false;
    float CustomDurationIn = 1;
    glm::vec2 CustomDurationInRandomizeFactor{0};
    float CustomDurationOut = 1;
    glm::vec2 CustomDurationOutRandomizeFactor{0};
    engine::AnimationCurve CustomCurveIn = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve CustomCurveOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    void HandleTrigger(UITransitionTrigger trigger) override;
    float GetTriggerDuration(UITransitionTrigger trigger) const override;
    const glm::vec2& RestingPosition() const { return _defaultAnchorPos; }

protected:
    void VInit() override;

private:
    engine::RectTransform* Target();
    glm::vec2 _defaultAnchorPos{0};
};

}  // namespace Tessarn
