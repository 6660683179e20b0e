#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace engine {

/// The diorama camera as a scene object: its Transform gives the position, the yaw (turn about Y)
/// and the pitch (tilt down about X); the view is orthographic. The scene renderer draws through
/// the first enabled camera marked `main`, or else the first one it finds.
class CameraComponent : public Component {
    ENGINE_CLASS(CameraComponent, Component)
public:
    static void Describe(ClassBuilder<CameraComponent>& c);

    /// Half the visible height in world units.
    float OrthographicSize = 10.0f;
    float NearPlane = 0.1f;
    float FarPlane = 200.0f;
    Color ClearColor = Color::FromHex(0x9BD46A);
    Color NightClearColor = Color::FromHex(0x2B3A5C);
    bool Main = true;

    /// The renderer's camera for the Transform as it is now.
    Camera View() const;
    /// A ray from the screen point (pixels from the top left of a viewport of that size) into the
    /// world; all rays of an orthographic view are parallel.
    Ray ScreenPointToRay(const glm::vec2& point, const glm::vec2& viewportSize) const;
    /// Turns and moves the object so that it looks at the target from `distance` away.
    void LookAt(const glm::vec3& target, float yawDegrees, float pitchDegrees, float distance = 50.0f);
};

}  // namespace engine
