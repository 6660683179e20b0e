#pragma once
#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Three keyframed curves, one per axis, for tween sets and the button pump effect. A new set is
/// flat at 0 on every axis.
struct AxisCurveSet {
    engine::AnimationCurve X = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    engine::AnimationCurve Y = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    engine::AnimationCurve Z = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);

    static AxisCurveSet EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
        const auto curve = engine::AnimationCurve::EaseInOut(timeStart, valueStart, timeEnd, valueEnd);
        return {curve, curve, curve};
    }
    glm::vec3 Evaluate(float time) const { return {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time)}; }

    static void Describe(engine::ClassBuilder<AxisCurveSet>& c) {
        c.Field<&AxisCurveSet::X>("X").Field<&AxisCurveSet::Y>("Y").Field<&AxisCurveSet::Z>("Z");
    }
};

}  // namespace Tessarn
