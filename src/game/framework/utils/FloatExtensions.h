#pragma once
#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"

namespace Tessarn {

struct FloatExtensions {
    /// An angle in [0, 360).
    static float ClampToDegrees(float f);
    static float Clamp(float f, float min, float max) { return f < min ? min : (f > max ? max : f); }
    static float ClampBottom(float f, float minimum) { return f < minimum ? minimum : f; }
    static float ClampTop(float f, float maximum) { return f > maximum ? maximum : f; }
    static float Clamp01(float f) { return Clamp(f, 0.0f, 1.0f); }
    /// The nearest multiple of `step`, halves to the even neighbour. A step at or below 0 (or not
    /// a number) leaves `f` as it is.
    static float RoundTo(float f, float step);
    /// A float tween from `from` to `to` whose every update hands `deltaHandler` the change since
    /// the previous one, so several tweens can add their changes to one quantity.
    static engine::Tween DoBlendable(float from, float to, float duration, engine::Delegate<void(float)> deltaHandler);
};

}  // namespace Tessarn
