#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"

#include "game/characters/waypoints/PathFinder.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/characters/WaypointGraph.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

using namespace Tessarn;
using Type = MapWaypointType;

namespace {

struct PathCase {
    const char* Name;
    std::vector<glm::vec3> Positions;
    std::vector<std::pair<int, int>> Links;
    glm::vec3 From, To;
    std::vector<int> Expected;  // end first
};

TEST(PathFinder, FindsTheWayOfEachSmallGraph) {
    const std::vector<PathCase> cases = {
        // 0-1-2 along the bottom, 0-3-2 over a hump: the short way wins.
        {"shortest of two ways", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {2, 0, 5}}, {{0, 3}, {3, 2}, {0, 1}, {1, 2}},
         {0, 0, 0}, {4, 0, 0}, {2, 1, 0}},
        // Two mirror-image ways of equal key: the one entered first (listed first) is taken.
        {"tie goes to the first entered", {{0, 0, 0}, {2, 0, 1}, {2, 0, -1}, {4, 0, 0}}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}},
         {0, 0, 0}, {4, 0, 0}, {3, 1, 0}},
        {"tie, other listing order", {{0, 0, 0}, {2, 0, 1}, {2, 0, -1}, {4, 0, 0}}, {{0, 2}, {0, 1}, {1, 3}, {2, 3}},
         {0, 0, 0}, {4, 0, 0}, {3, 2, 0}},
        {"start and end on one node", {{0, 0, 0}, {5, 0, 0}}, {{0, 1}}, {0.2f, 0, 0}, {-1, 0, 0}, {0}},
        // The target lies by node 3, which is on an island: the walk ends at the reachable node
        // closest to the target.
        {"unreachable target", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}, {9, 0, 0}}, {{0, 1}, {1, 2}}, {0, 0, 0}, {9, 0, 0},
         {2, 1, 0}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.Name);
        support::ErrorLog log;
        support::WaypointGraph graph(c.Positions, c.Links);
        PathFinder finder(*graph.Container);
        EXPECT_EQ(graph.Indices(finder.GetPath(c.From, c.To, Type::Undefined)), c.Expected);
    }
}

TEST(PathFinder, AWayOnceEnteredIsKeptEvenWhenAShorterOneTurnsUpLater) {
    // From 0, node 1 is entered first and reaches 3 before 2 does; the way through 2 is shorter
    // (12.2 against 16.9) but 3 keeps 1 as its predecessor.
    support::WaypointGraph graph({{3, 0, -1}, {-1, 0, 4}, {1, 0, -4}, {0, 0, -1}, {2, 0, 4}},
                                 {{0, 1}, {0, 2}, {1, 0}, {1, 3}, {2, 0}, {2, 3}, {3, 1}, {3, 2}, {3, 4}, {4, 3}});
    PathFinder finder(*graph.Container);
    WaypointPath path;
    finder.GetPathInternal(*graph.Nodes[0], *graph.Nodes[4], path);
    EXPECT_EQ(graph.Indices(path), (std::vector<int>{4, 3, 1, 0}));
}

TEST(PathFinder, PetsNodesAreNeverEndsButMayBePassed) {
    // 1 is a pets' node between 0 and 2 and the only link between them.
    support::WaypointGraph graph({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {{0, 1}, {1, 2}},
                                 {Type::Undefined, Type::Pets, Type::Undefined});
    PathFinder finder(*graph.Container);
    EXPECT_EQ(graph.Indices(finder.GetPath({0, 0, 0}, {3, 0, 0}, Type::Undefined)), (std::vector<int>{0}));
    EXPECT_EQ(graph.Indices(finder.GetPath({0, 0, 0}, {6, 0, 0}, Type::Undefined)), (std::vector<int>{2, 1, 0}));
}

TEST(WaypointsContainer, ClosestNodeTiesGoToTheEarliestAndIslandsAndDuplicatesAreReported) {
    support::ErrorLog log;
    // 1 and 2 are as far from (1, 0, 0); 3 lies on 0; 4 is linked to nothing.
    support::WaypointGraph graph({{0, 0, 0}, {1, 0, 0.5f}, {1, 0, -0.5f}, {0.01f, 0, 0}, {20, 0, 0}},
                                 {{0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(graph.Container->FindClosestWaypoint({1, 0, 0}, {}, Type::Undefined), graph.Nodes[1]);
    EXPECT_EQ(graph.Container->FindClosestWaypoint({1, 0, 0}, [&](const MapWaypoint& n) { return &n != graph.Nodes[1]; },
                                                   Type::Undefined),
              graph.Nodes[2]);
    EXPECT_EQ(graph.Container->FindClosestWaypoint({1, 0, 0}, {}, Type::Pets), nullptr);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("Waypoint duplicate: ind 3, ind 0"), std::string::npos) << log.Lines[0];
    ASSERT_EQ(log.Warnings.size(), 1u);
    EXPECT_NE(log.Warnings[0].find("4 of 5 nodes"), std::string::npos) << log.Warnings[0];
    // Caching made the links two-way.
    EXPECT_EQ(graph.Nodes[1]->Neighbors.size(), 1u);
}

TEST(WaypointSystem, AnswersAnEmptyPathWithAnErrorBeforeAnyLocationAndOnceItsGraphIsGone) {
    support::ErrorLog log;
    platform::Platform device;
    engine::Application app{device};
    WaypointSystem system;
    EXPECT_TRUE(system.GetPath({0, 0, 0}, {1, 0, 0}, Type::Undefined).empty());
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_NE(log.Lines[0].find("No pathfinder in WaypointSystem"), std::string::npos);
    {
        support::WaypointGraph graph({{0, 0, 0}, {4, 0, 0}}, {{0, 1}});
        system.Bind(*graph.Container);
        EXPECT_EQ(system.GetPath({0, 0, 0}, {4, 0, 0}, Type::Undefined).size(), 2u);
    }
    EXPECT_TRUE(system.GetPath({0, 0, 0}, {4, 0, 0}, Type::Undefined).empty());
    EXPECT_EQ(log.Lines.size(), 2u);
}

}  // namespace
