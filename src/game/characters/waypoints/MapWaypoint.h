#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tessarn {

/// What a designer meant a waypoint for; only `Pets` changes how the graph is searched.
ENGINE_ENUM(MapWaypointType, std::int32_t, Undefined = 0, GuestSpawn = 1, MountGuestSpawn = 2, TransportExit = 3,
            RichGuySpawn = 4, RichGuyTarget = 5, Manager = 6, RoomEntrance = 7, Queue = 8, Pets = 9)

/// A node of a location's walking graph: characters walk in a straight line between a node and
/// each of its neighbours.
class MapWaypoint : public engine::Component {
    ENGINE_CLASS(MapWaypoint, engine::Component)
public:
    static void Describe(engine::ClassBuilder<MapWaypoint>& c) {
        c.Field<&MapWaypoint::WaypointType>("WaypointType").Field<&MapWaypoint::Neighbors>("Neighbors");
    }

    MapWaypointType WaypointType = MapWaypointType::Undefined;
    std::vector<engine::Ref<MapWaypoint>> Neighbors;

    glm::vec3 Position() const;
    /// Drops repeated and destroyed neighbours and makes every link two-way.
    void Validate();
};

}  // namespace Tessarn
