#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "LocationScenery.h"

namespace {

using namespace scenery;

// The first location as the player sees it: it builds without a logged error, has the markers the
// game attaches its components to, keeps its ground under the whole screen wherever the camera may
// go, stays within its triangle budget, and is written beside the build by day and by night.
class Location1Scenery : public LocationScenery {
protected:
    void Build(platform::Size size) { LocationScenery::Build(size, "Location1"); }
};

// The plots of the location; each holds its building, whose tap box covers the plot and whose
// guest entrance stands on a walk node.
const char* const kBuildings[] = {"Reception_1", "Canteen_1", "Room_2_1", "Room_2_2", "Toilet_1", "Playground_1",
                                  "Grooming_1", "Parking_1", "Vault_1", "Energy_1", "Management_1", "Exterior_1"};

TEST_F(Location1Scenery, BuildsCleanlyWithItsMarkersAndPlots) {
    Build({540, 960});
    ASSERT_TRUE(renderer->IsAvailable());
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const char* path : {"CameraTargets/Enter_Point", "Bounds/Box", "Waypoints/Gate", "Waypoints/Road_TruckStop",
                             "SpawnPoints/Pet_Spawn", "SpawnPoints/AnimalServiceTruck_Target",
                             "CharacterPoints/PaidOffer_IncomeBooster_2/Spawn", "SpecialPositions/PeriodicChest",
                             "SpecialPositions/PiggyBank", "Lights/Sun"})
        EXPECT_NE(Find(path), nullptr) << path;

    // A tap straight down on a plot's middle reaches its hitbox, not the ground below it.
    Physics& physics = *Physics::Find();
    for (const char* id : kBuildings) {
        std::string building = std::string("Buildings/") + id;
        ASSERT_NE(Find(building + "/Hitbox"), nullptr) << id;
        ASSERT_NE(Find(building + "/GuestEntrance"), nullptr) << id;
        ASSERT_NE(Find(std::string("Waypoints/") + id + "_Entrance"), nullptr) << id;
        glm::vec3 centre = PositionOf(building);
        Ray ray{centre + glm::vec3(0, 20, 0), {0, -1, 0}};
        auto hit = physics.Raycast(ray);
        ASSERT_TRUE(hit) << id;
        EXPECT_EQ(&hit->Hit->Owner(), Find(building + "/Hitbox")) << id;
    }
    // Walks end on the nearest node, so every spawn point, entrance and stroll point is one.
    std::vector<glm::vec3> nodes;
    for (GameObject* node : Find("Waypoints")->Children()) nodes.push_back(node->GetTransform().Position());
    auto onANode = [&](const glm::vec3& point) {
        for (const glm::vec3& node : nodes)
            if (glm::distance(node, point) < 0.05f) return true;
        return false;
    };
    std::vector<GameObject*> points = Find("SpawnPoints")->Children();
    for (GameObject* set : Find("CharacterPoints")->Children())
        for (GameObject* point : set->Children()) points.push_back(point);
    for (const char* id : kBuildings) points.push_back(Find(std::string("Buildings/") + id + "/GuestEntrance"));
    EXPECT_GT(points.size(), 50u);
    for (GameObject* point : points) EXPECT_TRUE(onANode(point->GetTransform().Position())) << point->Name();

    // Everywhere else the ground's collider answers, far beyond what the camera shows.
    for (glm::vec3 point : {glm::vec3(-40, 0, -50), glm::vec3(60, 0, 50), glm::vec3(0.75f, 0, 0)}) {
        auto hit = physics.Raycast(Ray{point + glm::vec3(0, 20, 0), {0, -1, 0}});
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->Hit->Owner(), Find("Ground/Grass"));
    }
}

TEST_F(Location1Scenery, StaysWithinItsBudgetAndIsPicturedByDayAndNight) {
    Build({540, 960});
    ASSERT_TRUE(renderer->IsAvailable());
    PictureWithinBudget("location1");
}

// Wherever the camera goes, at both sizes the game is laid out for, the ground fills the screen.
class Location1Sizes : public Location1Scenery, public ::testing::WithParamInterface<platform::Size> {};

TEST_P(Location1Sizes, TheGroundFillsTheScreenWhereverTheCameraGoes) {
    Build(GetParam());
    ASSERT_TRUE(renderer->IsAvailable());
    ExpectGroundWhereverTheCameraGoes();
}

INSTANTIATE_TEST_SUITE_P(Portrait, Location1Sizes,
                         ::testing::Values(platform::Size{540, 960}, platform::Size{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });

}  // namespace
