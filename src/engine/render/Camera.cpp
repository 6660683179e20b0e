/*
 * Derives the camera's axes from yaw and pitch, and from those axes builds its matrices and the
 * conversions between screen pixels and world space. ScreenPointToRay and WorldToScreen undo each
 * other's x and y, so the aspect fallback and the flipped y must stay alike in both.
 */
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

bool Ray::HitPlaneY(float height, glm::vec3& hit) const {
    if (std::abs(Direction.y) < 1e-6f) return false;
    // Counted in lengths of Direction, which need not be normalised; a negative value means the
    // plane lies behind the origin.
    const float distance = (height - Origin.y) / Direction.y;
    if (distance < 0.0f) return false;
    hit = Origin + Direction * distance;
    return true;
}

glm::vec3 Camera::Forward() const {
    const float yaw = glm::radians(Yaw);
    const float pitch = glm::radians(Pitch);
    return {std::sin(yaw) * std::cos(pitch), -std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

glm::vec3 Camera::Right() const {
    const float yaw = glm::radians(Yaw);
    return {std::cos(yaw), 0.0f, -std::sin(yaw)};
}

// The operand order matters: +Z cross +X gives +Y, while swapping them would turn the view upside
// down.
glm::vec3 Camera::Up() const { return glm::cross(Forward(), Right()); }

// Only the position changes, so yaw and pitch must be set beforehand.
void Camera::LookAt(const glm::vec3& target, float distance) { Position = target - Forward() * distance; }

glm::mat4 Camera::View() const { return glm::lookAtLH(Position, Position + Forward(), Up()); }

glm::mat4 Camera::Projection(float aspect) const {
    const float halfHeight = OrthographicSize;
    const float halfWidth = OrthographicSize * aspect;
    return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, NearPlane, FarPlane);
}

glm::mat4 Camera::ViewProjection(const glm::vec2& viewportSize) const {
    const float aspect = viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
    return Projection(aspect) * View();
}

Ray Camera::ScreenPointToRay(float x, float y, const glm::vec2& viewportSize) const {
    const float aspect = viewportSize.y > 0.0f ? viewportSize.x / viewportSize.y : 1.0f;
    // Maps pixels to -1..1: x = 200 in a width of 800 gives -0.5.
    const float ndcX = viewportSize.x > 0.0f ? 2.0f * x / viewportSize.x - 1.0f : 0.0f;
    const float ndcY = viewportSize.y > 0.0f ? 1.0f - 2.0f * y / viewportSize.y : 0.0f;
    Ray ray;
    ray.Direction = Forward();
    // In an orthographic view the rays are parallel, so the pixel shifts the origin across the
    // near plane and not the direction.
    ray.Origin = Position + Right() * (ndcX * OrthographicSize * aspect) + Up() * (ndcY * OrthographicSize) +
                 ray.Direction * NearPlane;
    return ray;
}

glm::vec3 Camera::WorldToScreen(const glm::vec3& world, const glm::vec2& viewportSize) const {
    const glm::vec4 clip = ViewProjection(viewportSize) * glm::vec4(world, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * viewportSize.x, (1.0f - ndc.y) * 0.5f * viewportSize.y, ndc.z * 0.5f + 0.5f};
}

}  // namespace engine
