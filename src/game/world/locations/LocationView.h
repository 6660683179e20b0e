#pragma once
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Gathered.h"
#include "game/characters/framework/CharacterType.h"
#include "game/characters/waypoints/CharacterSpecialPointsContainer.h"
#include "game/framework/time/GameDayTime.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class BuildingView;
class GameCameraTarget;
class InteractableObjectView;
class LocationCameraTargetsContainer;
class LocationSpecialPositionsContainer;
class WaypointsContainer;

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

/// Where characters of one kind come into a location and leave it, on foot or by vehicle.
struct SpawPointData {
    CharacterType ActorType = CharacterType::Pet;
    /// The way in and out by vehicle.
    bool IsMountWay = false;
    engine::Ref<engine::GameObject> SpawnPosition;
    engine::Ref<engine::GameObject> ExitPosition;

    static void Describe(engine::ClassBuilder<SpawPointData>& c);
};

/// The root of a location's scene: its pan limits and zoom range, its buildings and use-places, its camera targets, named
/// positions, walking graph, the points where characters appear and its own day and night times.
class LocationView : public engine::Component {
    ENGINE_CLASS(LocationView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<LocationView>& c);

    std::int32_t LocationIndex = 0;
    /// Camera positions, in the view's own space: the camera moves the centre by the view's
    /// world position.
    LocationBounds Bounds;
    /// The camera's smallest and largest orthographic size.
    float ZoomMin = 9.0f;
    float ZoomMax = 17.0f;
    /// The location's buildings and use-places, in the order they are loaded.
    std::vector<engine::Ref<BuildingView>> BuildingViews;
    std::vector<engine::Ref<InteractableObjectView>> InteractableObjects;
    engine::Ref<WaypointsContainer> Waypoints;
    engine::Ref<LocationCameraTargetsContainer> CameraTargetsContainer;
    engine::Ref<LocationSpecialPositionsContainer> SpecialPositionsContainer;
    std::vector<SpawPointData> SpawnPointData;
    engine::Ref<engine::GameObject> AdopterCharacterSpawnPoint;
    engine::Ref<engine::GameObject> AdoptingPetPoint;
    engine::Ref<engine::GameObject> EmployeeCharacterSpawnPoint;
    engine::Ref<engine::GameObject> RichGuyCharacterSpawnPoint;
    engine::Ref<engine::GameObject> RichGuyCharacterTargetPoint;
    engine::Ref<engine::GameObject> AnimalServiceTruckSpawnPoint;
    engine::Ref<engine::GameObject> AnimalServiceTruckTargetPoint;
    engine::Ref<engine::GameObject> AnimalServiceTruckExitPoint;
    engine::Ref<engine::GameObject> AnimalServiceCharacterTargetPoint;
    engine::Ref<engine::GameObject> AnimalServicePetSpawnPoint;
    engine::Gathered<CharacterSpecialPointsContainer> SpecialCharacterPoints;
    /// While set, CustomDay and CustomNight replace 7:00 and 22:00.
    bool IsDayNightOverride = false;
    GameDayTime CustomDay{7, 0};
    GameDayTime CustomNight{22, 0};
    engine::Ref<engine::GameObject> PostProcessVolume;

    /// None without a container or without that id.
    GameCameraTarget* GetCameraTarget(const std::string& id) const;
    /// None without a container or without that id.
    engine::GameObject* GetSpecialPositionTransform(const std::string& id) const;
    /// The first set of special character points with that id, or none.
    CharacterSpecialPointsContainer* GetCharacterSpecialPoints(const std::string& id) const;
    /// The first spawn entry of the kind and way; throws when the scene has none, since every
    /// caller needs one to place a character.
    const SpawPointData& GetSpawnPosition(CharacterType actorType, bool canMount) const;
};

}  // namespace Tessarn
