/*
 * Stores keys in time order and evaluates a curve between them. Evaluate first brings the time
 * into the key range with WrapTime, then finds the two keys around it and blends them. The binary
 * searches need sorted keys, which the constructor and AddKey maintain; code that edits
 * MutableKeys has to keep the order itself.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Reflect.h"

namespace engine {

void Keyframe::Describe(ClassBuilder<Keyframe>& c) {
    c.Field<&Keyframe::Time>("time")
        .Field<&Keyframe::Value>("value")
        .Field<&Keyframe::InTangent>("inTangent")
        .Field<&Keyframe::OutTangent>("outTangent");
}

void AnimationCurve::Describe(ClassBuilder<AnimationCurve>& c) {
    c.Field<&AnimationCurve::_keys>("keys")
        .Field<&AnimationCurve::PreWrap>("preWrap")
        .Field<&AnimationCurve::PostWrap>("postWrap");
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so two keys at one time, which make a jump, keep their given order.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both inner tangents equal the slope, which makes the cubic a straight line: 0 to 4 over 2
    // seconds gives 2. Equal times give 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // A key at an existing time goes after it: adding time 1 to keys at 0, 1 and 2 returns index
    // 2.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                               [](float t, const Keyframe& k) { return t < k.Time; });
    return static_cast<int>(_keys.insert(it, key) - _keys.begin());
}

float AnimationCurve::WrapTime(float time) const {
    const float start = StartTime(), end = EndTime(), span = end - start;
    if (span <= 0) return start;
    CurveWrap mode = time < start ? PreWrap : (time > end ? PostWrap : CurveWrap::Clamp);
    switch (mode) {
        case CurveWrap::Loop: {
            // fmod keeps the sign of its input. For keys from 1 to 3, time 0.5 gives -0.5, then
            // 1.5, and so 2.5.
            float offset = std::fmod(time - start, span);
            if (offset < 0) offset += span;
            return start + offset;
        }
        case CurveWrap::PingPong: {
            float offset = std::fmod(time - start, 2 * span);
            if (offset < 0) offset += 2 * span;
            // The second half runs backwards: for keys from 0 to 2, time 3 gives 1.
            return start + (offset <= span ? offset : 2 * span - offset);
        }
        case CurveWrap::Clamp: break;
    }
    return std::clamp(time, start, end);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().Value;
    time = WrapTime(time);
    // Finds the first key strictly later than the time, so a time exactly on a key starts the
    // segment after it.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    if (next == _keys.begin()) return _keys.front().Value;
    if (next == _keys.end()) return _keys.back().Value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float dt = b.Time - a.Time;
    if (dt <= 0) return b.Value;
    if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) return a.Value;
    const float s = (time - a.Time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. At s =
    // 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.Value + h10 * dt * a.OutTangent + h01 * b.Value + h11 * dt * b.InTangent;
}

}  // namespace engine
