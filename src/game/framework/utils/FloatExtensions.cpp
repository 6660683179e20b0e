/*
 * Float helpers for angles, steps and tweens that report changes instead of values.
 */
#include "game/framework/utils/FloatExtensions.h"

#include <cmath>
#include <memory>

#include "engine/tween/Tweens.h"

namespace Tessarn {

float FloatExtensions::ClampToDegrees(float f) {
    float r = std::fmod(f, 360.0f);
    // `fmod` keeps the sign of its input: -30 becomes 330. A tiny negative can round up to exactly
    // 360, which the next line turns into 0.
    if (r < 0) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

float FloatExtensions::RoundTo(float f, float step) {
    if (!(step > 0)) return f;
    const float k = 1.0f / step;
    return std::nearbyint(f * k) / k;
}

engine::Tween FloatExtensions::DoBlendable(float from, float to, float duration, engine::Delegate<void(float)> deltaHandler) {
    struct Blend {
        float Value;
        float Previous;
    };
    // Both callbacks share this block, which lives as long as they do.
    auto blend = std::make_shared<Blend>(Blend{from, from});
    return engine::Tweens::To<float>(
        [blend] { return blend->Value; },
        [blend, deltaHandler](const float& value) {
            blend->Value = value;
            const float delta = value - blend->Previous;
            blend->Previous = value;
            if (deltaHandler.IsAlive()) deltaHandler(delta);
        },
        to, duration);
}

}  // namespace Tessarn
