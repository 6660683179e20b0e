#pragma once
#include <glm/vec3.hpp>

#include <memory>

#include "engine/core/Ref.h"
#include "game/characters/waypoints/PathFinder.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationLoaded;
class WaypointsContainer;

/// Answers path requests on the graph of the location loaded last. It runs before the services
/// that place characters on the same load, so their first walks find the new graph.
class WaypointSystem : public Service {
public:
    void Init() override;

    /// Binds a new path finder to `container` (the location load does this).
    void Bind(WaypointsContainer& container);

    /// Graph nodes from the end (near `targetPos`) back to the start (near `fromPos`); empty,
    /// with an error, before any location has loaded.
    WaypointPath GetPath(glm::vec3 fromPos, glm::vec3 targetPos, MapWaypointType type);
    void GetPath(glm::vec3 fromPos, glm::vec3 targetPos, MapWaypointType type, WaypointPath& path);

    WaypointsContainer* Container() const { return _container.TryGet(); }

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);

    engine::Ref<WaypointsContainer> _container;
    std::unique_ptr<PathFinder> _pathFinder;
};

}  // namespace Tessarn
