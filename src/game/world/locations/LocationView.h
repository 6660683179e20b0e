#pragma once
#include <glm/vec3.hpp>

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/time/GameDayTime.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class GameCameraTarget;
class LocationCameraTargetsContainer;

/// An axis-aligned box given by its centre and size.
struct LocationBounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{0.0f};

    glm::vec3 Min() const { return Center - Size * 0.5f; }
    glm::vec3 Max() const { return Center + Size * 0.5f; }

    static void Describe(engine::ClassBuilder<LocationBounds>& c) {
        c.Field<&LocationBounds::Center>("center").Field<&LocationBounds::Size>("size");
    }
};

/// The root of a location's scene: its pan limits and zoom range, its camera targets and its own
/// day and night times.
class LocationView : public engine::Component {
    ENGINE_CLASS(LocationView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationView>& c);

    std::int32_t LocationIndex = 0;
    /// In the view's own space: the camera moves the centre by the view's world position.
    LocationBounds Bounds;
    /// The camera's smallest and largest orthographic size.
    float ZoomMin = 9.0f;
    float ZoomMax = 17.0f;
    engine::Ref<LocationCameraTargetsContainer> CameraTargetsContainer;
    /// While set, CustomDay and CustomNight replace 7:00 and 22:00.
    bool IsDayNightOverride = false;
    GameDayTime CustomDay{7, 0};
    GameDayTime CustomNight{22, 0};
    engine::Ref<engine::GameObject> PostProcessVolume;
    // UNBUILT: building views, use-places, waypoints, special positions and spawn points come
    // with the shelter's buildings and characters.

    /// None without a container or without that id.
    GameCameraTarget* GetCameraTarget(const std::string& id) const;
};

}  // namespace Tessarn
