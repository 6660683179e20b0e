#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/characters/WaypointGraph.h"
#include "game/characters/waypoints/WaypointMovement.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "platform/Platform.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

// A straight lane of four nodes 4 units apart, walked at 4 units a second: a segment a second.
class WaypointMovementTest : public ::testing::Test {
protected:
    WaypointMovementTest() { system.Bind(*graph.Container); }

    // Steps at 0.1 s until the walk ends (or a cap), returning the steps taken.
    int Walk(WaypointMovement& movement, int cap = 200) {
        int steps = 0;
        while (movement.IsMoving() && steps < cap) {
            movement.Update(0.1f);
            ++steps;
        }
        return steps;
    }
    // Steps until the logical x passes `x` in the walk's direction.
    void WalkUntilX(WaypointMovement& movement, float x, bool forward) {
        for (int i = 0; i < 200 && movement.IsMoving(); ++i) {
            movement.Update(0.1f);
            if (forward ? movement.LogicalPosition().x >= x : movement.LogicalPosition().x <= x) return;
        }
    }
    MapWaypoint* Node(int i) const { return graph.Nodes[i]; }

    support::ErrorLog log;
    platform::Platform device;
    engine::Application app{device};
    support::WaypointGraph graph{{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {{0, 1}, {1, 2}, {2, 3}}};
    WaypointSystem system;
    WaypointMovement movement{{0, 0, 0}, 4.0f, &system, nullptr};
    std::vector<std::string> calls;
};

TEST_F(WaypointMovementTest, WalksTheGraphToTheNodeNearestTheTargetAndReportsArrivalOnce) {
    movement.GoTo({11, 0, 0.4f}, [&](bool ok) { calls.push_back(ok ? "arrived" : "cut"); });
    EXPECT_TRUE(movement.IsMoving());
    const int steps = Walk(movement);
    // Three one-second segments, plus one set-up step for each of the five points.
    EXPECT_EQ(steps, 35);
    EXPECT_EQ(calls, (std::vector<std::string>{"arrived"}));
    EXPECT_EQ(movement.LogicalPosition(), glm::vec3(12, 0, 0));
    EXPECT_EQ(movement.CurrentStartMapWaypoint.Value().TryGet(), Node(3));
    // The shown position closes 10 x dt of its gap each step and is never left more than a unit behind.
    const float gap = 12.0f - movement.CurrentPosition().Value().x;
    movement.Update(0.05f);
    EXPECT_NEAR(12.0f - movement.CurrentPosition().Value().x, gap * 0.5f, 1e-4f);
    movement.TeleportWithoutInvoke({20, 0, 0});
    movement.Update(0.1f);
    EXPECT_EQ(movement.CurrentPosition().Value(), glm::vec3(20, 0, 0));
}

TEST_F(WaypointMovementTest, GoesStraightOnFromHalfWayOrTurnsStraightBack) {
    movement.GoTo({12, 0, 0}, {});
    WalkUntilX(movement, 6.0f, true);
    movement.Stop(false);
    // Half-way between 1 and 2, the path 2 <- 1 starts behind it: 1 is dropped.
    movement.GoTo({12, 0, 0}, {});
    float lastX = movement.LogicalPosition().x;
    for (int i = 0; i < 100 && movement.IsMoving(); ++i) {
        movement.Update(0.1f);
        EXPECT_GE(movement.LogicalPosition().x, lastX);
        lastX = movement.LogicalPosition().x;
    }
    EXPECT_EQ(movement.LogicalPosition(), glm::vec3(12, 0, 0));

    movement.GoTo({0, 0, 0}, {});
    WalkUntilX(movement, 6.0f, false);
    movement.Stop(false);
    // Heading for 1 from 2, sent to 0 (path 0 <- 1 <- 2): it keeps going, never back to 2.
    movement.GoTo({0, 0, 0}, [&](bool ok) { calls.push_back(ok ? "arrived" : "cut"); });
    lastX = movement.LogicalPosition().x;
    for (int i = 0; i < 100 && movement.IsMoving(); ++i) {
        movement.Update(0.1f);
        EXPECT_LE(movement.LogicalPosition().x, lastX);
        lastX = movement.LogicalPosition().x;
    }
    EXPECT_EQ(movement.LogicalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"arrived"}));
}

TEST_F(WaypointMovementTest, AReplacedWalkHearsFalseOnlyOnceItsSuccessorIsInPlace) {
    movement.GoTo({12, 0, 0}, [&](bool ok) {
        calls.push_back(std::string("first ") + (ok ? "true" : "false"));
        // The new walk is already installed: a walk started here replaces it (newest wins).
        EXPECT_TRUE(movement.IsMoving());
        movement.GoTo({0, 0, 0}, [&](bool ok2) { calls.push_back(std::string("third ") + (ok2 ? "true" : "false")); });
    });
    movement.Update(0.1f);
    movement.Update(0.5f);
    movement.GoTo({8, 0, 0}, [&](bool ok) { calls.push_back(std::string("second ") + (ok ? "true" : "false")); });
    Walk(movement);
    EXPECT_EQ(calls, (std::vector<std::string>{"first false", "second false", "third true"}));
    EXPECT_EQ(movement.LogicalPosition(), glm::vec3(0, 0, 0));
}

TEST_F(WaypointMovementTest, StopAndTeleportAnswerThePendingWalk) {
    // Stop(true): false, with the walk already over.
    movement.GoTo({12, 0, 0}, [&](bool ok) {
        calls.push_back(ok ? "stop true" : "stop false");
        EXPECT_FALSE(movement.IsMoving());
    });
    movement.Update(0.1f);
    movement.Stop(true);
    // Stop(false) keeps the callback for the next walk, which answers it with false.
    movement.GoTo({12, 0, 0}, [&](bool ok) { calls.push_back(ok ? "kept true" : "kept false"); });
    movement.Stop(false);
    EXPECT_FALSE(movement.IsMoving());
    movement.GoTo({12, 0, 0}, [&](bool ok) {
        calls.push_back(ok ? "teleported true" : "teleported false");
        // The callback sees the character already at its new place.
        EXPECT_EQ(movement.LogicalPosition(), glm::vec3(30, 0, 0));
    });
    movement.Teleport({30, 0, 0}, true);
    EXPECT_EQ(movement.CurrentPosition().Value(), glm::vec3(30, 0, 0));
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(calls, (std::vector<std::string>{"stop false", "kept false", "teleported true"}));
}

TEST_F(WaypointMovementTest, AWalkWithoutAGraphEndsOnTheSpotAndABadSpeedStillWalks) {
    WaypointSystem none;
    WaypointMovement stranded({5, 0, 5}, 4.0f, &none, nullptr);
    stranded.GoTo({12, 0, 0}, [&](bool ok) { calls.push_back(ok ? "arrived" : "cut"); });
    EXPECT_EQ(Walk(stranded), 1);
    EXPECT_EQ(stranded.LogicalPosition(), glm::vec3(5, 0, 5));
    EXPECT_EQ(calls, (std::vector<std::string>{"arrived"}));

    for (float speed : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        WaypointMovement slow({0, 0, 0}, speed, &system, nullptr);
        EXPECT_EQ(slow.WalkSpeed(), WaypointMovement::kMinWalkSpeed);
        slow.GoTo({4, 0, 0}, {});
        for (int i = 0; i < 10; ++i) slow.Update(0.1f);
        EXPECT_TRUE(std::isfinite(slow.LogicalPosition().x));
        EXPECT_GT(slow.LogicalPosition().x, 0.0f);
    }
    EXPECT_EQ(log.Warnings.size(), 3u);
}

}  // namespace
