#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/waypoints/IWaypoint.h"

namespace Tessarn {

/// What a designer meant a waypoint for; only `Pets` changes how the graph is searched.
ENGINE_ENUM(MapWaypointType, std::int32_t, Undefined = 0, GuestSpawn = 1, MountGuestSpawn = 2, TransportExit = 3,
            RichGuySpawn = 4, RichGuyTarget = 5, Manager = 6, RoomEntrance = 7, Queue = 8, Pets = 9)

class MapWaypointParam;

/// A node of a location's walking graph: characters walk in a straight line between a node and
/// each of its neighbours.
class MapWaypoint : public engine::Component, public IWaypoint {
    ENGINE_CLASS(MapWaypoint, engine::Component)
public:
    static void Describe(engine::ClassBuilder<MapWaypoint>& c) {
        c.Field<&MapWaypoint::WaypointType>("WaypointType").Field<&MapWaypoint::Neighbors>("Neighbors");
    }

    MapWaypointType WaypointType = MapWaypointType::Undefined;
    std::vector<engine::Ref<MapWaypoint>> Neighbors;
    /// The parameter components on the node's object; each puts itself here once.
    std::vector<engine::Ref<MapWaypointParam>> Params;

    // Scratch of the path search, valid during one search only: the node it came from and the
    // length of the way from the search's start.
    MapWaypoint* previous = nullptr;
    float heuristicDist = 0.0f;
    // Which search last entered or closed this node, so no set is built per search.
    std::uint32_t openedBySearch = 0;
    std::uint32_t closedBySearch = 0;

    glm::vec3 Position() const override;
    /// Drops repeated and destroyed neighbours and makes every link two-way.
    void Validate();

    /// The first parameter of kind `T`, or none.
    template <class T>
    T* GetParam() const {
        for (const auto& param : Params)
            if (T* typed = dynamic_cast<T*>(param.TryGet())) return typed;
        return nullptr;
    }
};

/// Base of the parameter components placed beside a waypoint.
class MapWaypointParam : public engine::Component {
    ENGINE_CLASS(MapWaypointParam, engine::Component)
public:
    static void Describe(engine::ClassBuilder<MapWaypointParam>&) {}
    /// Joins the waypoint on the same object, once.
    void Awake() override;
};

/// How a carried prop is turned while its carrier walks from this node towards a neighbour.
class MapWaypointParam_CarriedPropAngle : public MapWaypointParam {
    ENGINE_CLASS(MapWaypointParam_CarriedPropAngle, MapWaypointParam)
public:
    static void Describe(engine::ClassBuilder<MapWaypointParam_CarriedPropAngle>& c) {
        c.Field<&MapWaypointParam_CarriedPropAngle::Neighbors>("Neighbors")
            .Field<&MapWaypointParam_CarriedPropAngle::Angles>("Angles");
    }

    /// Parallel lists: the Euler angles (degrees) for the walk towards each neighbour.
    std::vector<engine::Ref<MapWaypoint>> Neighbors;
    std::vector<glm::vec3> Angles;

    /// The angles towards `neighbor`, or none when it has no entry.
    const glm::vec3* AngleTowards(const MapWaypoint& neighbor) const;
};

}  // namespace Tessarn
