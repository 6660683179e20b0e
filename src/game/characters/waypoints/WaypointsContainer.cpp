/*
 * Sorts a location's nodes into two lists, one for pets and one for the rest, and answers
 * closest-node queries from the list the type selects. CacheWaypoints fills the lists and has to
 * run again after nodes are destroyed, since queries skip dead entries with an error. Duplicates
 * and separate pieces of the graph are only logged; the nodes stay listed.
 */
#include "game/characters/waypoints/WaypointsContainer.h"

#include <glm/geometric.hpp>

#include <limits>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Tessarn {

namespace {
constexpr float kDuplicateDistance = 0.05f;
}

void WaypointsContainer::CacheWaypoints() {
    _waypoints.clear();
    _petsWaypoints.clear();
    std::vector<MapWaypoint*> gathered;
    if (_all.empty()) {
        Owner().GetComponentsInChildren(gathered, true);
    } else {
        // Entries in _all replace the search through the children, even if none of them is alive.
        for (const auto& node : _all)
            if (node.IsAlive()) gathered.push_back(node.TryGet());
    }
    for (MapWaypoint* found : gathered) {
        const engine::Ref<MapWaypoint> node(found);
        const bool forPets = node->WaypointType == MapWaypointType::Pets;
        (forPets ? _petsWaypoints : _waypoints).push_back(node);
        node->Validate();
        // The list holds only walking nodes met so far, so a close pair of them is logged by its
        // later node. A pets node is compared with them too but has no index there, hence -1.
        const int index = forPets ? -1 : static_cast<int>(_waypoints.size()) - 1;
        for (std::size_t other = 0; other < _waypoints.size(); ++other) {
            if (_waypoints[other] == node) continue;
            if (glm::distance(_waypoints[other]->Position(), node->Position()) < kDuplicateDistance) {
                engine::Log::Error("[Waypoints] Waypoint duplicate: ind {}, ind {}", index, other);
                break;
            }
        }
    }
    // Counted after the loop because each Validate can add links to other nodes. An empty list
    // compares 0 with 0, so front() is not reached.
    const std::size_t reached = CountReachedFromFirst();
    if (reached < _waypoints.size())
        engine::Log::Warning("[Waypoints] {}: the walking graph is in pieces: {} of {} nodes are reached from {}",
                             Owner().Path(), reached, _waypoints.size(), _waypoints.front()->Owner().Name());
}

std::size_t WaypointsContainer::CountReachedFromFirst() const {
    if (_waypoints.empty()) return 0;
    std::unordered_set<const MapWaypoint*> reached{_waypoints.front().TryGet()};
    std::vector<const MapWaypoint*> open{_waypoints.front().TryGet()};
    // A node is stacked only when new to the set, so loops in the graph end. Pets nodes can join
    // two pieces but are left out of the count below.
    while (!open.empty()) {
        const MapWaypoint* node = open.back();
        open.pop_back();
        for (const auto& next : node->Neighbors)
            if (next.IsAlive() && reached.insert(next.TryGet()).second) open.push_back(next.TryGet());
    }
    std::size_t count = 0;
    for (const auto& node : _waypoints)
        if (reached.count(node.TryGet())) ++count;
    return count;
}

MapWaypoint* WaypointsContainer::FindClosestWaypoint(glm::vec3 target,
                                                     const std::function<bool(const MapWaypoint&)>& check,
                                                     MapWaypointType type) const {
    const auto& list = type == MapWaypointType::Pets ? _petsWaypoints : _waypoints;
    MapWaypoint* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& entry : list) {
        MapWaypoint* node = entry.TryGet();
        if (!node) {
            engine::Log::Error("[Waypoints] Null waypoint. Waypoints container recache needed.");
            continue;
        }
        if (check && !check(*node)) continue;
        const float distance = glm::distance(node->Position(), target);
        // The strict comparison keeps the earlier of two equally near nodes. The result stays null
        // when the list is empty or check turns down every node.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = node;
        }
    }
    return best;
}

}  // namespace Tessarn
