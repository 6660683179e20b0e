#pragma once
#include "engine/core/Enum.h"

namespace engine {

class AnimationCurve;

/// The shape of a tween's progress over its normalised time.
ENGINE_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
            InOutBounce)

/// Progress at normalised time `t` (0..1). Back eases overshoot by `overshoot`; elastic ones
/// swing with `amplitude` (at least 1) and `period` (a fraction of the duration).
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float amplitude = 1.0f, float period = 0.3f);

/// A curve as an ease: its own time span is stretched over 0..1, and its value is the progress.
float EvaluateAsEase(const AnimationCurve& curve, float t);

}  // namespace engine
