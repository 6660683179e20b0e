#include "game/characters/waypoints/WaypointSystem.h"

#include "engine/core/Log.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

void WaypointSystem::Init() { Subscribe<EventLocationLoaded>(engine::Bind<&WaypointSystem::OnLocationLoaded>(this)); }

void WaypointSystem::OnLocationLoaded(const EventLocationLoaded& loaded) {
    LocationView* view = loaded.View.TryGet();
    WaypointsContainer* container = view ? view->Waypoints.TryGet() : nullptr;
    if (!container) {
        // A location without a graph answers every request with an empty path (and its error).
        _container = {};
        _pathFinder.reset();
        return;
    }
    Bind(*container);
}

void WaypointSystem::Bind(WaypointsContainer& container) {
    _container = engine::Ref<WaypointsContainer>(&container);
    _pathFinder = std::make_unique<PathFinder>(container);
}

WaypointPath WaypointSystem::GetPath(glm::vec3 fromPos, glm::vec3 targetPos, MapWaypointType type) {
    WaypointPath path;
    GetPath(fromPos, targetPos, type, path);
    return path;
}

void WaypointSystem::GetPath(glm::vec3 fromPos, glm::vec3 targetPos, MapWaypointType type, WaypointPath& path) {
    path.clear();
    // The graph lives with the location's scene; once it is gone the old finder must not run.
    if (!_pathFinder || !_container.IsAlive()) {
        engine::Log::Error("[Waypoints] No pathfinder in WaypointSystem. Unhandled GetPath call. From ({}, {}, {}) to "
                           "({}, {}, {})",
                           fromPos.x, fromPos.y, fromPos.z, targetPos.x, targetPos.y, targetPos.z);
        return;
    }
    _pathFinder->GetPath(fromPos, targetPos, type, path);
}

}  // namespace Tessarn
