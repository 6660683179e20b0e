#pragma once
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

class Archive;
template <class T>
class ClassBuilder;

/// How a curve continues before its first key and after its last.
ENGINE_ENUM(CurveWrap, int, Clamp, Loop, PingPong)

/// One key of a curve: the value at a time, with the slopes coming in and going out.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    static void Describe(ClassBuilder<Keyframe>& c);
};

/// A keyframed curve, cubic Hermite between keys. An infinite tangent holds the value to the next
/// key (a step). With no keys it is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Flat tangents at both ends: slow in and slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    /// Adds a key in time order and returns its index.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    std::vector<Keyframe>& MutableKeys() { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().Time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().Time; }

    CurveWrap PreWrap = CurveWrap::Clamp;
    CurveWrap PostWrap = CurveWrap::Clamp;

    static void Describe(ClassBuilder<AnimationCurve>& c);

private:
    float WrapTime(float time) const;
    std::vector<Keyframe> _keys;
};

}  // namespace engine
