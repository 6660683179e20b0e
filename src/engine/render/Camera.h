#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
    /// The point where the ray meets the horizontal plane y = height; false if it runs parallel or away.
    bool HitPlaneY(float height, glm::vec3& hit) const;
};

/// The orthographic diorama camera. Left-handed, Y up: yaw turns about Y from +Z, pitch tilts the
/// view down; angles in degrees. Screen points are pixels from the top left.
class Camera {
public:
    glm::vec3 Position{0.0f, 20.0f, -20.0f};
    float Yaw = 45.0f;
    float Pitch = 40.0f;
    /// Half the visible height in world units.
    float OrthographicSize = 10.0f;
    float NearPlane = 0.1f;
    float FarPlane = 200.0f;

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    /// Places the camera `distance` back along its forward axis from the point it should look at.
    void LookAt(const glm::vec3& target, float distance = 50.0f);

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    glm::mat4 ViewProjection(const glm::vec2& viewportSize) const;

    Ray ScreenPointToRay(float x, float y, const glm::vec2& viewportSize) const;
    /// x, y in pixels from the top left; z is depth in 0..1 (outside: not between the planes).
    glm::vec3 WorldToScreen(const glm::vec3& world, const glm::vec2& viewportSize) const;
};

}  // namespace engine
