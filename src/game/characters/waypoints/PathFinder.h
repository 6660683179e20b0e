#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "game/characters/waypoints/MapWaypoint.h"

namespace Tessarn {

class WaypointsContainer;

/// A path: graph nodes from the end node (first) back to the start node (last).
using WaypointPath = std::vector<MapWaypoint*>;

/// A* over one location's graph. A node's way is fixed when the search first reaches it, so a
/// later, shorter way to it is never taken; the open list is ordered by key, then by the order
/// in which nodes were entered.
class PathFinder {
public:
    explicit PathFinder(const WaypointsContainer& container) : _container(&container) {}

    /// From the node closest to `curPos` to the node closest to `targetPos`; when that end
    /// cannot be reached, the next-closest ends are tried (up to 100 more searches).
    WaypointPath GetPath(glm::vec3 curPos, glm::vec3 targetPos, MapWaypointType type);
    /// As above, into `path`, reusing its storage.
    void GetPath(glm::vec3 curPos, glm::vec3 targetPos, MapWaypointType type, WaypointPath& path);
    /// The search between two nodes; empty when `end` cannot be reached.
    void GetPathInternal(MapWaypoint& start, MapWaypoint& end, WaypointPath& path);

    static constexpr int kMaxRetries = 100;

private:
    struct OpenEntry {
        float Key;
        std::uint32_t Sequence;
        MapWaypoint* Node;
    };

    const WaypointsContainer* _container;
    std::vector<OpenEntry> _open;
    std::vector<MapWaypoint*> _unreachableEnds;
    std::uint32_t _search = 0;
};

}  // namespace Tessarn
