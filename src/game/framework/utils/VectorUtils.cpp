/*
 * Compares vectors within a tolerance, places points on circles and along lines, traces arcs and
 * picks random points in a box. The functions keep no state of their own; only the random pick
 * reaches outside, to the current application's device. Circle functions measure the angle from
 * the second axis, so sine drives x and cosine drives y or z.
 */
#include "game/framework/utils/VectorUtils.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn::Utils {

namespace {
constexpr float kDegToRad = 0.017453292f;
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Zero at times 0 and 1, with its peak at 0.5: for height 2, time 0.25 gives -0.5 + 2 = 1.5 and
// time 0.5 gives 2.
float Arc(float height, float time) { return -4 * height * time * time + 4 * height * time; }
}  // namespace

// Each axis is tested separately and the limit is inclusive, so the accepted region is a box, not
// a sphere. A not-a-number coordinate compares unequal.
bool VectorUtils::AreEqual(const glm::vec3& expected, const glm::vec3& actual, float error) {
    return std::abs(expected.x - actual.x) <= error && std::abs(expected.y - actual.y) <= error &&
           std::abs(expected.z - actual.z) <= error;
}

bool VectorUtils::AreEqual(const glm::vec2& expected, const glm::vec2& actual, float error) {
    return std::abs(expected.x - actual.x) <= error && std::abs(expected.y - actual.y) <= error;
}

// With radius 2, 0 degrees adds 2 to y and 90 degrees adds 2 to x.
glm::vec3 VectorUtils::GetCirclePosition2(const glm::vec3& center, float radius, float ang) {
    const float a = ang * kDegToRad;
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius, center.z};
}

glm::vec3 VectorUtils::GetCirclePosition3(const glm::vec3& center, float radius, float ang) {
    const float a = ang * kDegToRad;
    return {center.x + std::sin(a) * radius, center.y, center.z + std::cos(a) * radius};
}

glm::vec3 VectorUtils::GetCirclePosition3InBounds(const glm::vec3& center, float radius, float ang,
                                                  const engine::Bounds& bounds) {
    glm::vec3 p = GetCirclePosition3(center, radius, ang);
    // std::clamp requires its low limit not to exceed the high one; the max ensures that,
    // collapsing an inverted box to Min. Height is left unclamped.
    p.x = std::clamp(p.x, bounds.Min.x, std::max(bounds.Min.x, bounds.Max.x));
    p.z = std::clamp(p.z, bounds.Min.z, std::max(bounds.Min.z, bounds.Max.z));
    return p;
}

glm::vec3 VectorUtils::PointOnCircle2(const glm::vec3& position, float angle, float distance) {
    return {position.x + std::sin(angle) * distance, position.y + std::cos(angle) * distance, position.z};
}

glm::vec3 VectorUtils::PointOnCircle3(const glm::vec3& position, const glm::vec3& target, float distance) {
    const glm::vec3 toward = target - position;
    const float length = glm::length(toward);
    // Coinciding points give no direction, and dividing by zero length would spread not-a-numbers.
    if (length <= 0) return position;
    // The distance is not capped at the target: with the target 3 away, 5 lands 2 beyond it.
    return position + toward / length * distance;
}

glm::vec3 VectorUtils::Parabola3D(const glm::vec3& start, const glm::vec3& end, float height, float time) {
    const float t = std::clamp(time, 0.0f, 1.0f);
    return {Lerp(start.x, end.x, t), Arc(height, time) + Lerp(start.y, end.y, t), Lerp(start.z, end.z, t)};
}

glm::vec2 VectorUtils::Parabola2D(const glm::vec2& start, const glm::vec2& end, float height, float time) {
    const float t = std::clamp(time, 0.0f, 1.0f);
    return {Lerp(start.x, end.x, t), Arc(height, time) + Lerp(start.y, end.y, t)};
}

glm::vec3 VectorUtils::RandomPointInBounds(const engine::Bounds& bounds) {
    auto& random = *engine::Application::Current().Device().Chance;
    // Swapping these draws would hand the same random numbers to different axes.
    const float x = random.Range(bounds.Min.x, bounds.Max.x);
    const float y = random.Range(bounds.Min.y, bounds.Max.y);
    const float z = random.Range(bounds.Min.z, bounds.Max.z);
    return {x, y, z};
}

}  // namespace Tessarn::Utils
