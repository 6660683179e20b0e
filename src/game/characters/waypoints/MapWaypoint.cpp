/*
 * Tidies the links between walking-graph nodes and attaches parameter components to the node on
 * the same object, where GetParam finds them in the order they joined.
 */
#include "game/characters/waypoints/MapWaypoint.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tessarn {

glm::vec3 MapWaypoint::Position() const { return GetTransform().Position(); }

void MapWaypoint::Validate() {
    std::vector<engine::Ref<MapWaypoint>> kept;
    for (const auto& neighbor : Neighbors) {
        if (!neighbor.IsAlive() || neighbor.TryGet() == this) continue;
        if (std::find(kept.begin(), kept.end(), neighbor) == kept.end()) kept.push_back(neighbor);
    }
    Neighbors = std::move(kept);
    const engine::Ref<MapWaypoint> self(this);
    // The node itself was dropped above, so this never grows the list being looped over. If A
    // lists [B, B, A], A keeps [B] and B gains A unless it already had it.
    for (const auto& neighbor : Neighbors) {
        auto& back = neighbor->Neighbors;
        if (std::find(back.begin(), back.end(), self) == back.end()) back.push_back(self);
    }
}

}  // namespace Tessarn

namespace Tessarn {

void MapWaypointParam::Awake() {
    MapWaypoint* node = Owner().GetComponent<MapWaypoint>();
    if (!node) return;
    const engine::Ref<MapWaypointParam> self(this);
    if (std::find(node->Params.begin(), node->Params.end(), self) == node->Params.end()) node->Params.push_back(self);
}

const glm::vec3* MapWaypointParam_CarriedPropAngle::AngleTowards(const MapWaypoint& neighbor) const {
    // With three neighbours and two angles, the third neighbour gets null instead of a read past
    // the end.
    const std::size_t count = std::min(Neighbors.size(), Angles.size());
    for (std::size_t i = 0; i < count; ++i)
        if (Neighbors[i].TryGet() == &neighbor) return &Angles[i];
    return nullptr;
}

}  // namespace Tessarn
