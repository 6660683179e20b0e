#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

namespace detail {
/// How a tweened value packs into four floats.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
    static glm::vec4 Pack(float v) { return {v, 0, 0, 0}; }
    static float Unpack(const glm::vec4& v) { return v.x; }
};
template <>
struct TweenValue<glm::vec2> {
    static glm::vec4 Pack(const glm::vec2& v) { return {v, 0, 0}; }
    static glm::vec2 Unpack(const glm::vec4& v) { return {v.x, v.y}; }
};
template <>
struct TweenValue<glm::vec3> {
    static glm::vec4 Pack(const glm::vec3& v) { return {v, 0}; }
    static glm::vec3 Unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValue<glm::vec4> {
    static glm::vec4 Pack(const glm::vec4& v) { return v; }
    static glm::vec4 Unpack(const glm::vec4& v) { return v; }
};
template <>
struct TweenValue<Color> {
    static glm::vec4 Pack(const Color& c) { return {c.R, c.G, c.B, c.A}; }
    static Color Unpack(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
};
Tween NewValueTween(std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set, const glm::vec4& end,
                    float duration);
}  // namespace detail

/// Making tweens in the current application's tween manager. Each starts playing on the next update.
namespace Tweens {

/// Any value of float, vec2, vec3, vec4 or Color through a getter and a setter. Give the tween
/// the object they touch with SetTarget(lifetime), so that it ends with it.
template <class T>
Tween To(std::function<T()> get, std::function<void(const T&)> set, const T& end, float duration) {
    using V = detail::TweenValue<T>;
    return detail::NewValueTween([get = std::move(get)] { return V::Pack(get()); },
                                 [set = std::move(set)](const glm::vec4& v) { set(V::Unpack(v)); }, V::Pack(end),
                                 duration);
}

/// Text that runs from what `get` gives at the start to `end`: the first characters of `end`
/// appear one by one, and the rest show the old text's tail, or, with `scrambleChars`, random
/// picks from it up to the new length. Characters are whole UTF-8 code points.
Tween Text(std::function<std::string()> get, std::function<void(const std::string&)> set, std::string end, float duration,
           std::string scrambleChars = {});

/// One frame of a text tween at `progress` in [0, 1]; `pick(n)` gives a number in [0, n).
std::string TextAt(std::string_view start, std::string_view end, float progress, std::string_view scrambleChars,
                   const std::function<std::size_t(std::size_t)>& pick);

Tween Move(Transform& transform, const glm::vec3& end, float duration);
Tween LocalMove(Transform& transform, const glm::vec3& end, float duration);
/// Euler degrees; the rotate mode says how the end is reached.
Tween Rotate(Transform& transform, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, const glm::vec3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform& transform, const glm::vec3& end, float duration);

/// Blendable tweens move by an amount and add up with the other tweens of the same target.
Tween BlendMove(Transform& transform, const glm::vec3& by, float duration);
Tween BlendLocalMove(Transform& transform, const glm::vec3& by, float duration);
/// Degrees about the object's own axes.
Tween BlendRotate(Transform& transform, const glm::vec3& by, float duration);
Tween BlendScale(Transform& transform, const glm::vec3& by, float duration);

Sequence NewSequence();

/// Kills every tween and sequence of a target (a Transform for the transform tweens).
int KillAll(const void* target, bool complete = false);

}  // namespace Tweens
}  // namespace engine
