/*
 * Maps a tween's normalised time to its progress, from a named ease or from an animation curve.
 * Evaluate bounds `t`, builds the "in" shapes as small lambdas and picks one by the enum, with Out
 * and InOut mirroring that shape for the other two forms. Elastic and bounce go the other way
 * round: their "out" form is the one written out, and the "in" form is its mirror. Nothing is kept
 * between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/AnimationCurve.h"

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas that meet at 1. `t` is shifted to the middle of its arc before the value after
// the comma is computed: at t = 0.5 the second arc applies, 0.5 - 1.5 / 2.75 is about -0.045, and
// the result about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    return t -= 2.625f / d, n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // asin needs an argument of at most 1, so a smaller amplitude is raised to 1. The shift makes
    // the formula meet 0 at t = 0; with amplitude 1 and period 0.3 it is 0.075.
    amplitude = std::max(1.0f, amplitude);
    period = period > 0 ? period : 0.3f;
    const float shift = period / (2 * kPi) * std::asin(1 / amplitude);
    return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * (2 * kPi) / period) + 1;
}

// An ease given by its "in" form; out and in-out follow by reflection.
template <class F>
float Out(F in, float t) {
    return 1 - in(1 - t);
}
template <class F>
float InOut(F in, float t) {
    // Each half runs `in` at double speed and half height: with the quadratic, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float amplitude, float period) {
    // clamp would let a NaN through, so it is replaced first.
    if (std::isnan(t)) t = 0;
    t = std::clamp(t, 0.0f, 1.0f);
    auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
    auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
    // The formula alone would leave 2^-10 at x = 0, so the start is pinned to 0.
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
    auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
    // Negative until x passes overshoot / (overshoot + 1), about 0.63 by default, yet exactly on
    // target at x = 1.
    auto back = [overshoot](float x) { return x * x * ((overshoot + 1) * x - overshoot); };
    auto elastic = [amplitude, period](float x) { return 1 - OutElastic(1 - x, amplitude, period); };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return Out(sine, t);
        case Ease::InOutSine: return InOut(sine, t);
        case Ease::InQuad: return power(2)(t);
        case Ease::OutQuad: return Out(power(2), t);
        case Ease::InOutQuad: return InOut(power(2), t);
        case Ease::InCubic: return power(3)(t);
        case Ease::OutCubic: return Out(power(3), t);
        case Ease::InOutCubic: return InOut(power(3), t);
        case Ease::InQuart: return power(4)(t);
        case Ease::OutQuart: return Out(power(4), t);
        case Ease::InOutQuart: return InOut(power(4), t);
        case Ease::InQuint: return power(5)(t);
        case Ease::OutQuint: return Out(power(5), t);
        case Ease::InOutQuint: return InOut(power(5), t);
        case Ease::InExpo: return expo(t);
        case Ease::OutExpo: return t >= 1 ? 1 : Out(expo, t);
        case Ease::InOutExpo: return t <= 0 ? 0 : t >= 1 ? 1 : InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: {
            // The in-out form overshoots as much on each side as the plain one does overall.
            float s = overshoot * 1.525f;
            auto halfBack = [s](float x) { return x * x * ((s + 1) * x - s); };
            return InOut(halfBack, t);
        }
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return OutElastic(t, amplitude, period);
        case Ease::InOutElastic: return InOut(elastic, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
    }
    // A value outside the enum ends here and runs linearly.
    return t;
}

float EvaluateAsEase(const AnimationCurve& curve, float t) {
    if (curve.Empty()) return t;
    return curve.Evaluate(curve.StartTime() + t * (curve.EndTime() - curve.StartTime()));
}

}  // namespace engine
