/*
 * Loads the first shipped location for a player with blank progress and checks that its scene,
 * economy, buildings and walking graph fit together. The fixture starts the application and
 * fetches the loader; a test that needs the scene calls LoadForANewPlayer first, and then reads
 * the view it returns or the building and waypoint services that the load has filled. Problems met
 * on the way are collected in an error log, so the tests also expect that log to be empty.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/characters/waypoints/CharacterSpecialPointsContainer.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/tutorial/triggers/TutorialTriggers.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergyBuilding.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/VaultBuilding.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// The shipped location list and the first location, loaded for a new player the way the game
// starts: what later features look up in its scene is there and agrees with its markers.
class Location1Data : public ::testing::Test {
protected:
    Location1Data() {
        app = support::StartShippedLocations(sim);
        loader = Get::Service<LocationLoadService>();
    }

    // Gives null when the service is missing, so a test stops at its ASSERT_TRUE instead of
    // crashing. The progress names no location yet, so the loader takes the "Location1" passed
    // here and writes it into progress.ActiveLocation.
    LocationView* LoadForANewPlayer() {
        if (!loader) return nullptr;
        loader->LoadActiveLocation(progress, "Location1");
        return loader->CurrentLocationView();
    }
    // Needs a loaded location. A path that is not found gives a point at 1e9 on each axis, far
    // from the real ones, so the comparison fails instead of a null object being read.
    glm::vec3 PositionOf(const std::string& path) const {
        engine::GameObject* object = loader->CurrentLocationView()->Owner().Find(path);
        return object ? object->GetTransform().Position() : glm::vec3(1e9f);
    }

    // The order of these members matters: the log exists before the constructor starts the
    // application, and both it and sim are destroyed after app.
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    LocationLoadService* loader = nullptr;
    PlayerProgressData progress;
};

TEST_F(Location1Data, TheListHasTheFirstLocationAndOneComingSoonWithTheirTexts) {
    // The list is ready once the application has started, so this test loads no location.
    auto* cache = Get::Service<LocationsCacheSystem>();
    ASSERT_TRUE(cache);
    const auto& locations = cache->CachedLocations();
    ASSERT_GE(locations.size(), 3u);
    EXPECT_EQ(locations[0]->Id, "Location1");
    EXPECT_TRUE(locations[0]->HasViewTemplate());
    int comingSoon = 0;
    // An entry without a view template is what counts as coming soon.
    for (const auto& info : locations) comingSoon += info->HasViewTemplate() ? 0 : 1;
    EXPECT_GE(comingSoon, 1);

    // The location windows show "<id>.Name" and "<id>.Description" of the sheet Locations.
    std::ifstream in(std::string(SHELTER_ASSETS_DIR) + "/Localization/EN_Locations.json");
    // A missing or broken file makes parse throw, which fails the test.
    nlohmann::json sheet = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& entry : sheet["Data"]) keys.insert(entry["key"].get<std::string>());
    // For "Location1" the sheet must hold the keys "Location1.Name" and "Location1.Description".
    for (const auto& info : locations)
        for (const char* part : {".Name", ".Description"}) EXPECT_TRUE(keys.contains(info->Id + part)) << info->Id;
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
}

TEST_F(Location1Data, LoadsWithItsCameraTargetsPositionsAndSpawnPoints) {
    LocationView* view = LoadForANewPlayer();
    ASSERT_TRUE(view);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    EXPECT_EQ(progress.ActiveLocation, "Location1");

    GameCameraTarget* enter = view->GetCameraTarget("Enter_Point");
    ASSERT_TRUE(enter);
    EXPECT_FLOAT_EQ(enter->OrthoSize, 14.0f);
    EXPECT_TRUE(view->GetCameraTarget("Reception_1"));
    // An id with no target gives null, not an error; the special positions below behave the same
    // way.
    EXPECT_FALSE(view->GetCameraTarget("Nowhere"));
    // The pan limits are the ones the scenery's marker was measured for.
    const engine::Transform& box = view->Owner().Find("Bounds/Box")->GetTransform();
    // The limits are stored apart from the marker, so moving or scaling Bounds/Box in the scene
    // means changing the view's Bounds too. Height is not compared.
    EXPECT_EQ(view->Bounds.Center, box.LocalPosition());
    EXPECT_FLOAT_EQ(view->Bounds.Size.x, box.LocalScale().x);
    EXPECT_FLOAT_EQ(view->Bounds.Size.z, box.LocalScale().z);

    for (const char* id : {"PeriodicChest", "PiggyBank"}) EXPECT_TRUE(view->GetSpecialPositionTransform(id)) << id;
    EXPECT_FALSE(view->GetSpecialPositionTransform("Nowhere"));

    const SpawPointData& pets = view->GetSpawnPosition(CharacterType::Pet, false);
    EXPECT_EQ(pets.SpawnPosition->GetTransform().Position(), PositionOf("SpawnPoints/Pet_Spawn"));
    EXPECT_EQ(pets.ExitPosition->GetTransform().Position(), PositionOf("SpawnPoints/Pet_Exit"));
    // A try block rather than EXPECT_THROW, because the exact message is checked too. ADD_FAILURE
    // catches the case where nothing is thrown.
    try {
        view->GetSpawnPosition(CharacterType::Pet, true);
        ADD_FAILURE() << "no spawn data for pets by vehicle";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "There is no spawn data for this type of Actor actorType:Pet canMount:True");
    }
    // These are references set in the scene; one whose object is missing is not alive. The loop
    // takes their addresses to reach the view's own members without copying them.
    for (const auto* point : {&view->AdopterCharacterSpawnPoint, &view->AdoptingPetPoint,
                              &view->EmployeeCharacterSpawnPoint, &view->RichGuyCharacterSpawnPoint,
                              &view->RichGuyCharacterTargetPoint, &view->AnimalServiceTruckSpawnPoint,
                              &view->AnimalServiceTruckTargetPoint, &view->AnimalServiceTruckExitPoint,
                              &view->AnimalServiceCharacterTargetPoint, &view->AnimalServicePetSpawnPoint})
        EXPECT_TRUE(point->IsAlive());
}

TEST_F(Location1Data, EveryBuildingStandsOnItsPlotAndTheStartLeavesRoomToEarnAndBuild) {
    ASSERT_TRUE(LoadForANewPlayer());
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    auto* buildings = Get::Service<BuildingsSystem>();
    // Adding or removing a building in the first location's economy means changing this count.
    EXPECT_EQ(buildings->GetBuildingsCount(), 12u);
    std::int32_t consumption = 0;
    buildings->ForeachBuilding([&](const std::string& id, Building& building) {
        EXPECT_TRUE(buildings->GetBuildingViewById(id)) << id;
        // A building that was not moved to its plot would still be at the origin. The entrance
        // must lie near it, less than 4 units away, yet not on the same spot, which would mean
        // that no entrance was taken from the scene.
        EXPECT_NE(building.Position, glm::vec3(0.0f)) << id;
        EXPECT_LT(glm::distance(building.EntrancePoint, building.Position), 4.0f) << id;
        EXPECT_NE(building.EntrancePoint, building.Position) << id;
        // Summed over all the buildings, the closed ones included, for the energy check at the
        // end.
        consumption += building.CalculateConsumption();
    });
    for (const char* id : {"Reception", "Parking", "Vault", "Energy", "Management"})
        EXPECT_EQ(buildings->GetBuildingById(id)->State(), BuildingState::Open) << id;
    // The canteen is the purchase whose energy need is checked below, so it has to start closed.
    EXPECT_EQ(buildings->GetBuildingById("Canteen")->State(), BuildingState::Closed);

    // Coins are earned up to a cap well above the start, pets find places, and the first
    // purchases have the energy they need.
    const float cap = *buildings->GetBuildingOfType<VaultBuilding>()->GetStatValue(BuildingStatType::SafeCapacity);
    EXPECT_GE(cap, 2000);
    EXPECT_LE(cap, 5000);
    EXPECT_GT(*buildings->GetBuildingOfType<ManagementBuilding>()->GetStatValue(BuildingStatType::PetsAllowed), 0);
    auto canteen = buildings->GetBuildingById("Canteen").Cast<ServiceBuilding>();
    const std::int32_t energy = buildings->GetBuildingOfType<EnergyBuilding>()->CalculateEnergy();
    // What is left after the present consumption must cover the canteen: with 20 generated and 12
    // used, it could need at most 8.
    EXPECT_GE(energy - consumption, canteen->GetViewOrigin()->BuildingEnergyConsumption());
}

// The vault lesson points at the safe's upgrade: a full vault whose safe cannot grow any more
// starts no lesson, so the menu is never searched for a button it does not show.
TEST_F(Location1Data, AFullVaultStartsItsLessonOnlyWhileTheSafeCanStillGrow) {
    ASSERT_TRUE(LoadForANewPlayer());
    // Matches data.LocationId below, so the lesson belongs to the location the player is in.
    Get::ViewVars().CurrentLocationId = std::optional<std::string>("Location1");
    TutorialTriggerData_SafeExpansion data;
    data.LocationId = "Location1";
    TutorialTrigger_SafeExpansion trigger("Vault", data);
    // Init comes before the fill changes, since the trigger reacts to the change itself: the flag
    // is checked right after the assignment, with no frame run.
    trigger.Init();
    Get::ViewVars().CurrentSafeFill = 1.0f;
    EXPECT_TRUE(trigger.CanTriggerTutor);

    auto vault = Get::Service<BuildingsSystem>()->GetBuildingOfType<VaultBuilding>();
    ASSERT_TRUE(vault && vault->ViewOrigin);
    const std::string safe = vault->ViewOrigin->GetSafeUpgradeId();
    ASSERT_FALSE(safe.empty());
    // The limit of 50 keeps the loop from running forever if an upgrade has no effect; the
    // assertion after it then reports that the safe is not at its top level.
    for (int i = 0; i < 50 && !vault->ViewOrigin->IsUpgradeMaxLevel(safe); ++i) vault->DoUpgrade(safe);
    ASSERT_TRUE(vault->ViewOrigin->IsUpgradeMaxLevel(safe));
    // The first half left the flag true, so it is cleared by hand. The dip to 0.99 makes the next
    // 1.0 a real change of value, not a repeat of the one already set.
    trigger.CanTriggerTutor = false;
    Get::ViewVars().CurrentSafeFill = 0.99f;
    Get::ViewVars().CurrentSafeFill = 1.0f;
    EXPECT_FALSE(trigger.CanTriggerTutor);
    trigger.Deinit();
}

TEST_F(Location1Data, ItsWalkingGraphIsOneLinkedWholeUnderEveryPoint) {
    LocationView* view = LoadForANewPlayer();
    ASSERT_TRUE(view);
    WaypointsContainer* graph = view->Waypoints.TryGet();
    ASSERT_TRUE(graph);
    const auto& nodes = graph->Waypoints();
    // A broad range rather than an exact count, so small edits of the paths do not break the test.
    EXPECT_GE(nodes.size(), 100u);
    EXPECT_LE(nodes.size(), 300u);

    // Every link runs both ways, and from the gate every node is reached.
    support::ExpectOneTwoWayGraph(*graph);

    // A walk ends on the nearest node, so every point where a character appears or goes is one.
    auto onANode = [&](glm::vec3 point) {
        // The closest node may still be far away, so the distance decides: within 0.05 the point
        // counts as being on the node. No node at all gives false.
        MapWaypoint* nearest = graph->FindClosestWaypoint(point, {}, MapWaypointType::Undefined);
        return nearest && glm::distance(nearest->Position(), point) < 0.05f;
    };
    for (engine::GameObject* point : view->Owner().Find("SpawnPoints")->Children())
        EXPECT_TRUE(onANode(point->GetTransform().Position())) << point->Name();

    // The nine paid offers each have their own points, on the graph.
    for (const char* offer : {"AdsOff", "SafeExpander_1", "SafeExpander_2", "SafeExpander_3", "IncomeBooster_1",
                              "IncomeBooster_2", "IncomeBooster_3", "ExtraConstruction", "ExtraResearch"}) {
        // Adds the offer's name to a failure inside the loop. A failed ASSERT leaves the whole
        // test, so later offers are then not checked.
        SCOPED_TRACE(offer);
        // The scene's id is the offer's name with a prefix, such as "PaidOffer_AdsOff".
        CharacterSpecialPointsContainer* points = view->GetCharacterSpecialPoints(std::string("PaidOffer_") + offer);
        ASSERT_TRUE(points);
        EXPECT_EQ(points->SpawnPoints.size(), 1u);
        EXPECT_EQ(points->WalkablePoints.size(), 3u);
        for (const auto& node : points->WalkablePoints) EXPECT_TRUE(node.IsAlive());
    }
    EXPECT_FALSE(view->GetCharacterSpecialPoints("PaidOffer_None"));

    // A pet arriving on foot finds its way through the gate to the end of the canteen's queue.
    auto* waypoints = Get::Service<WaypointSystem>();
    ASSERT_TRUE(waypoints);
    const glm::vec3 queueEnd = PositionOf("Waypoints/Queue.Canteen_1_Entrance.4");
    // Undefined does not narrow the search to one type of node: the path found still ends on a
    // Queue node.
    const WaypointPath path = waypoints->GetPath(PositionOf("SpawnPoints/Pet_Spawn"), queueEnd, MapWaypointType::Undefined);
    ASSERT_GE(path.size(), 10u);
    // The path is stored from goal to start, so front() is the end of the queue and back() is
    // where the pet appears.
    EXPECT_EQ(path.front()->Position(), queueEnd);
    EXPECT_EQ(path.front()->WaypointType, MapWaypointType::Queue);
    EXPECT_EQ(path.back()->Position(), PositionOf("SpawnPoints/Pet_Spawn"));
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    // Warnings are checked here as well as errors, covering both the load and the path search.
    EXPECT_TRUE(log.Warnings.empty()) << log.Warnings.front();
}

}  // namespace
