#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Gathered.h"
#include "game/characters/waypoints/MapWaypoint.h"

namespace Tessarn {

/// Every waypoint of a location's scene, the pets' own nodes kept apart, gathered when the scene
/// is made and linked both ways before anything walks.
class WaypointsContainer : public engine::Component {
    ENGINE_CLASS(WaypointsContainer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<WaypointsContainer>& c) { c.Field<&WaypointsContainer::_all>("_all"); }

    void Awake() override { CacheWaypoints(); }

    /// Gathers every node below the owner (inactive ones too, in hierarchy order) into the two
    /// lists, validates each, reports nodes that lie on top of one another and warns when the
    /// graph falls apart into pieces a walk cannot cross.
    void CacheWaypoints();

    /// How many nodes of `Waypoints` the first one reaches (all of them for a graph in one piece).
    std::size_t CountReachedFromFirst() const;

    const std::vector<engine::Ref<MapWaypoint>>& Waypoints() const { return _waypoints; }
    const std::vector<engine::Ref<MapWaypoint>>& PetsWaypoints() const { return _petsWaypoints; }

    /// The node nearest to `target` that `check` accepts (any when it is empty), from the pets'
    /// list for `Pets` and from the other list otherwise; the earliest of equals; none when empty.
    MapWaypoint* FindClosestWaypoint(glm::vec3 target, const std::function<bool(const MapWaypoint&)>& check,
                                     MapWaypointType type) const;

private:
    // Filled by the scene's template before anything wakes; a graph made in code has none, and
    // its nodes are gathered from the hierarchy instead.
    engine::Gathered<MapWaypoint> _all;
    std::vector<engine::Ref<MapWaypoint>> _waypoints;
    std::vector<engine::Ref<MapWaypoint>> _petsWaypoints;
};

}  // namespace Tessarn
