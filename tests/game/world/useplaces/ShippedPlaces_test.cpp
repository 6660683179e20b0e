/*
 * Loads each shipped location on the simulated platform and checks its use-place views against the
 * walking graph. One parameterised test walks the location's list of views, testing ids,
 * references and the distance to the nearest node, and ends by requiring an empty error log.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <set>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/characters/waypoints/MapWaypoint.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// Each shipped location as the game loads it: every use-place view belongs to a building, has an
// id of its own, a walking node on it and, where it has a line, nodes under its waiting places.
class ShippedPlaces : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedPlaces, EveryPlaceStandsOnTheWalkingGraphWithItsLine) {
    // Created before the application starts, so that the last check covers startup as well as
    // loading.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    auto app = support::StartShippedLocations(sim);
    auto* loader = Get::Service<LocationLoadService>();
    PlayerProgressData progress;
    loader->LoadActiveLocation(progress, GetParam());
    LocationView* location = loader->CurrentLocationView();
    ASSERT_TRUE(location);
    WaypointsContainer* graph = location->Waypoints.TryGet();
    ASSERT_TRUE(graph);
    // False when the graph finds no node at all. The reach is the caller's: a node 0.2 away is
    // near enough for a place (0.3) but not for a waiting spot (0.05).
    auto nodeWithin = [&](glm::vec3 point, float reach) {
        MapWaypoint* nearest = graph->FindClosestWaypoint(point, {}, MapWaypointType::Undefined);
        return nearest && glm::distance(nearest->Position(), point) <= reach;
    };
    EXPECT_GE(location->InteractableObjects.size(), 30u);
    EXPECT_LE(location->InteractableObjects.size(), 50u);
    std::set<std::string> ids;
    int lined = 0;
    for (const auto& ref : location->InteractableObjects) {
        ASSERT_TRUE(ref.IsAlive());
        const InteractableObjectView& view = *ref;
        SCOPED_TRACE(view.Id);
        // The insert reports false for an id already seen, which is how duplicates show.
        EXPECT_TRUE(ids.insert(view.Id).second);
        EXPECT_TRUE(view.OriginBuildingView.IsAlive());
        EXPECT_TRUE(view.ExitPosition.IsAlive());
        EXPECT_TRUE(nodeWithin(view.Owner().GetTransform().Position(), 0.3f));
        if (auto* queue = view.Queue.TryGet()) {
            ++lined;
            for (const auto& spot : queue->QueuePlaces) EXPECT_TRUE(nodeWithin(spot->GetTransform().Position(), 0.05f));
        }
    }
    // Without this, a location with no lines at all would pass the waiting-spot checks by never
    // running them.
    EXPECT_GT(lined, 0);
    EXPECT_TRUE(log.Lines.empty());
}

// Names each case after its location, so a failure reads Location2 rather than an index.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPlaces, ::testing::Values("Location1", "Location2", "Location3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
