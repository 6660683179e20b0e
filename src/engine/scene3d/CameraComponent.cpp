/*
 * Turns the object's Transform into the renderer's orthographic camera, and places that Transform
 * to frame a target. View reads the Transform afresh on each call, so a ray from ScreenPointToRay
 * already follows a LookAt made just before.
 */
#include "engine/scene3d/CameraComponent.h"

#include "engine/scene/Transform.h"

namespace engine {

void CameraComponent::Describe(ClassBuilder<CameraComponent>& c) {
    c.Field<&CameraComponent::OrthographicSize>("orthographicSize")
        .Field<&CameraComponent::NearPlane>("nearPlane")
        .Field<&CameraComponent::FarPlane>("farPlane")
        .Field<&CameraComponent::ClearColor>("clearColor")
        .Field<&CameraComponent::NightClearColor>("nightClearColor")
        .Field<&CameraComponent::Main>("main");
}

Camera CameraComponent::View() const {
    const Transform& t = GetTransform();
    glm::vec3 euler = t.EulerAngles();
    // Brings an angle above 180 to its negative twin: 350 becomes -10, while 180 stays 180.
    auto signedAngle = [](float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; };
    Camera camera;
    camera.Position = t.Position();
    camera.Yaw = signedAngle(euler.y);
    camera.Pitch = signedAngle(euler.x);
    camera.OrthographicSize = OrthographicSize;
    camera.NearPlane = NearPlane;
    camera.FarPlane = FarPlane;
    return camera;
}

Ray CameraComponent::ScreenPointToRay(const glm::vec2& point, const glm::vec2& viewportSize) const {
    return View().ScreenPointToRay(point.x, point.y, viewportSize);
}

void CameraComponent::LookAt(const glm::vec3& target, float yawDegrees, float pitchDegrees, float distance) {
    Transform& t = GetTransform();
    // The turn comes first because Forward below is read from it; with the old rotation the object
    // would back away along the wrong line.
    t.SetEulerAngles({pitchDegrees, yawDegrees, 0.0f});
    t.SetPosition(target - t.Forward() * distance);
}

}  // namespace engine
