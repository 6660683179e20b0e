#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Bounds.h"

namespace Tessarn::Utils {

/// Geometry shared by views, characters and widgets. Angles named `ang` are degrees (0 along +y,
/// or +z on the ground plane); `angle` is radians.
struct VectorUtils {
    static bool AreEqual(const glm::vec3& expected, const glm::vec3& actual, float error);
    static bool AreEqual(const glm::vec2& expected, const glm::vec2& actual, float error);
    static glm::vec2 ToVector2xz(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec3 ToVector3xz(const glm::vec2& v) { return {v.x, 0, v.y}; }
    static glm::vec3 ToVector3xz(const glm::vec3& v) { return {v.x, 0, v.z}; }
    static glm::vec3 GetCirclePosition2(const glm::vec3& center, float radius, float ang);
    static glm::vec3 GetCirclePosition3(const glm::vec3& center, float radius, float ang);
    static glm::vec3 GetCirclePosition3InBounds(const glm::vec3& center, float radius, float ang,
                                                const engine::Bounds& bounds);
    static glm::vec3 PointOnCircle2(const glm::vec3& position, float angle, float distance);
    /// `position` moved `distance` toward `target`.
    static glm::vec3 PointOnCircle3(const glm::vec3& position, const glm::vec3& target, float distance);
    /// An arc of `height` over the straight line from start to end; `time` 0..1 along it.
    static glm::vec3 Parabola3D(const glm::vec3& start, const glm::vec3& end, float height, float time);
    static glm::vec2 Parabola2D(const glm::vec2& start, const glm::vec2& end, float height, float time);
    /// Each coordinate uniform within the box, drawn x, then y, then z.
    static glm::vec3 RandomPointInBounds(const engine::Bounds& bounds);
};

}  // namespace Tessarn::Utils
