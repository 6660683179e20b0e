#include "game/characters/waypoints/WaypointsContainer.h"

#include <glm/geometric.hpp>

#include <limits>

#include "engine/core/Log.h"

namespace Tessarn {

namespace {
constexpr float kDuplicateDistance = 0.05f;
}

void WaypointsContainer::CacheWaypoints() {
    _waypoints.clear();
    _petsWaypoints.clear();
    for (const auto& node : _all) {
        if (!node.IsAlive()) continue;
        const bool forPets = node->WaypointType == MapWaypointType::Pets;
        (forPets ? _petsWaypoints : _waypoints).push_back(node);
        node->Validate();
        const int index = forPets ? -1 : static_cast<int>(_waypoints.size()) - 1;
        for (std::size_t other = 0; other < _waypoints.size(); ++other) {
            if (_waypoints[other] == node) continue;
            if (glm::distance(_waypoints[other]->Position(), node->Position()) < kDuplicateDistance) {
                engine::Log::Error("[Waypoints] Waypoint duplicate: ind {}, ind {}", index, other);
                break;
            }
        }
    }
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
        if (distance < bestDistance) {
            bestDistance = distance;
            best = node;
        }
    }
    return best;
}

}  // namespace Tessarn
