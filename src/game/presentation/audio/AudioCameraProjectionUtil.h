#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class CameraComponent;
}

namespace Tessarn {

/// Where sounds and the listener sit relative to the world camera.
struct AudioCameraProjectionUtil {
    /// Slides a point along the view direction down to the ground plane: (x + y f.x, 0, z + y f.z).
    static glm::vec3 ProjectOnGround(const glm::vec3& point, const glm::vec3& forward) {
        return {point.x + point.y * forward.x, 0, point.z + point.y * forward.z};
    }
    /// The ground point (y = 0) under the centre of a camera at `position` looking along
    /// `forward`; the point below the camera when it looks level or up.
    static glm::vec3 CenterPlanePoint(const glm::vec3& position, const glm::vec3& forward) {
        if (forward.y > -1e-4f) return {position.x, 0, position.z};
        const float t = -position.y / forward.y;
        return {position.x + t * forward.x, 0, position.z + t * forward.z};
    }
    /// The world camera: the first enabled camera marked main in the loaded scenes, else the
    /// first enabled one; none when no scene holds one.
    static engine::CameraComponent* WorldCamera();
};

}  // namespace Tessarn
