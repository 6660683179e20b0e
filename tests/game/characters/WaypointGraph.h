#pragma once
#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/waypoints/MapWaypoint.h"
#include "game/characters/waypoints/WaypointsContainer.h"

namespace support {

/// A small walking graph on its own scene: nodes at the given positions, linked by index pairs
/// (one way; caching makes every link two-way).
class WaypointGraph {
public:
    WaypointGraph(const std::vector<glm::vec3>& positions, const std::vector<std::pair<int, int>>& links,
                  const std::vector<Tessarn::MapWaypointType>& types = {})
        : _scene("Graph", 0) {
        engine::GameObject& root = _scene.CreateObject("Waypoints");
        for (std::size_t i = 0; i < positions.size(); ++i) {
            engine::GameObject& object = _scene.CreateObject("N" + std::to_string(i), &root);
            object.GetTransform().SetPosition(positions[i]);
            auto& node = object.AddComponent<Tessarn::MapWaypoint>();
            if (i < types.size()) node.WaypointType = types[i];
            Nodes.push_back(&node);
        }
        for (auto [from, to] : links) Nodes[from]->Neighbors.emplace_back(Nodes[to]);
        // Adding the container wakes it, and waking caches the graph.
        Container = &root.AddComponent<Tessarn::WaypointsContainer>();
    }

    /// The indices of a path's nodes, in the path's order (end first).
    template <class Path>
    std::vector<int> Indices(const Path& path) const {
        std::vector<int> out;
        for (const auto* node : path)
            for (std::size_t i = 0; i < Nodes.size(); ++i)
                if (Nodes[i] == node) out.push_back(static_cast<int>(i));
        return out;
    }

    std::vector<Tessarn::MapWaypoint*> Nodes;
    Tessarn::WaypointsContainer* Container = nullptr;

private:
    engine::Scene _scene;
};

}  // namespace support
