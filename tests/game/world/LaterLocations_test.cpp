#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/ErrorLog.h"
#include "support/ShippedLocation.h"

using namespace Tessarn;

namespace {

// The locations that open after the first, each loaded for a player who arrives there the first
// time: their scene and economy file agree, and what the characters need in the scene is there.
class LaterLocation : public ::testing::TestWithParam<const char*> {
protected:
    LaterLocation() {
        app = support::StartShippedLocations(sim);
        loader = Get::Service<LocationLoadService>();
    }

    LocationView* Arrive() {
        if (!loader) return nullptr;
        progress.ActiveLocation = std::string(GetParam());
        loader->LoadActiveLocation(progress, "Location1");
        return loader->CurrentLocationView();
    }

    support::ErrorLog log;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    LocationLoadService* loader = nullptr;
    PlayerProgressData progress;
};

TEST_P(LaterLocation, EveryBuildingOfItsEconomyHasItsViewPlotAndCameraTarget) {
    LocationView* view = Arrive();
    ASSERT_TRUE(view);
    // The loader pairs each economy entry with its view by id and logs any left over on either side.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    ASSERT_EQ(*loader->CurrentLocationId(), GetParam());
    const auto& economy = loader->CurrentLocationEconomy();
    ASSERT_TRUE(economy);
    EXPECT_EQ(economy->LocationId, view->LocationIndex);

    std::set<std::string> names;
    for (const BuildingEconomy& entry : economy->BuildingEconomies) names.insert(entry.Name);
    EXPECT_GE(names.size(), 11u);
    std::set<std::string> views;
    for (const auto& building : view->BuildingViews) {
        ASSERT_TRUE(building.IsAlive());
        views.insert(building->BuildingId);
        // The view sits on its plot, whose tap box and entrance the building needs.
        EXPECT_EQ(building->Owner().Name(), building->BuildingId);
        EXPECT_TRUE(building->Owner().Find("Hitbox")) << building->BuildingId;
        EXPECT_TRUE(building->Owner().Find("GuestEntrance")) << building->BuildingId;
        EXPECT_TRUE(view->GetCameraTarget(building->BuildingId)) << building->BuildingId;
    }
    EXPECT_EQ(views, names);
    EXPECT_TRUE(view->GetCameraTarget("Enter_Point"));
    for (const char* id : {"PeriodicChest", "PiggyBank"}) EXPECT_TRUE(view->GetSpecialPositionTransform(id)) << id;
    EXPECT_NO_THROW(view->GetSpawnPosition(CharacterType::Pet, false));
}

TEST_P(LaterLocation, ItsWalkingGraphLinksEveryEntranceBothWays) {
    LocationView* view = Arrive();
    ASSERT_TRUE(view);
    WaypointsContainer* graph = view->Waypoints.TryGet();
    ASSERT_TRUE(graph);
    EXPECT_GE(graph->Waypoints().size(), 100u);
    EXPECT_LE(graph->Waypoints().size(), 300u);
    support::ExpectOneTwoWayGraph(*graph);
    // A guest walks to a building's entrance: it ends on a node there.
    for (const auto& building : view->BuildingViews) {
        glm::vec3 entrance = building->Owner().Find("GuestEntrance")->GetTransform().Position();
        MapWaypoint* nearest = graph->FindClosestWaypoint(entrance, {}, MapWaypointType::Undefined);
        ASSERT_TRUE(nearest);
        EXPECT_LT(glm::distance(nearest->Position(), entrance), 0.05f) << building->BuildingId;
    }
}

// A later location is entered with its start coins: they buy a first building, the vault holds
// more than they are, and the energy building can feed every building at its top level.
TEST_P(LaterLocation, ItsStartCoinsVaultAndEnergyLetThePlayerGrow) {
    ASSERT_TRUE(Arrive());
    auto economy = loader->CurrentLocationEconomy();
    ASSERT_TRUE(economy);
    const float startCoins = std::stof(economy->GetLocationConstantValue("SoftCurrencyStartValue").value_or("0"));
    auto stat = [](const BuildingUpgradeLevelInfo& level, BuildingStatType type) {
        const float* value = level.Stats.Find(type);
        return value ? *value : 0.0f;
    };
    int cheapestClosed = 1 << 30;
    float topConsumption = 0, topGeneration = 0, startCap = 0;
    for (const BuildingEconomy& entry : economy->BuildingEconomies) {
        auto building = economy->GetLocationBuilding(entry.Name);
        ASSERT_TRUE(building && building->Economy) << entry.Name;
        const auto& levels = building->Economy->Levels;
        ASSERT_GE(levels.size(), 3u) << entry.Name;
        if (entry.StartLevel == 0) cheapestClosed = std::min(cheapestClosed, levels.front().PurchasePrice);
        topConsumption += stat(levels.back(), BuildingStatType::EnergyConsumption);
        for (const BuildingUpgradeEconomy& upgrade : building->Economy->Upgrades) {
            ASSERT_FALSE(upgrade.Levels.empty()) << upgrade.Id;
            topConsumption += stat(upgrade.Levels.back(), BuildingStatType::EnergyConsumption);
            topGeneration += stat(upgrade.Levels.back(), BuildingStatType::EnergyGeneration);
            if (upgrade.StartLevel > 0)
                startCap += stat(upgrade.Levels[upgrade.StartLevel - 1], BuildingStatType::SafeCapacity);
        }
    }
    EXPECT_LE(static_cast<float>(cheapestClosed), startCoins);
    EXPECT_GT(startCap, startCoins);
    EXPECT_GE(topGeneration, topConsumption);
}

// The menus and the construction and research windows show a building's or upgrade's name under
// its text id and its description under the id and ".Description".
TEST_P(LaterLocation, EveryBuildingUpgradeAndResearchHasItsNameAndDescription) {
    ASSERT_TRUE(Arrive());
    auto economy = loader->CurrentLocationEconomy();
    ASSERT_TRUE(economy);
    auto keysOf = [](const char* sheet) {
        std::ifstream in(std::string(SHELTER_ASSETS_DIR) + "/Localization/EN_" + sheet + ".json");
        const nlohmann::json texts = nlohmann::json::parse(in);
        std::set<std::string> keys;
        for (const auto& entry : texts["Data"]) keys.insert(entry["key"].get<std::string>());
        return keys;
    };
    const std::set<std::string> buildings = keysOf("Buildings"), upgrades = keysOf("BuildingUpgrades"),
                                descriptions = keysOf("BuildingUpgradesDescr");
    for (const BuildingEconomy& entry : economy->BuildingEconomies) {
        auto building = economy->GetLocationBuilding(entry.Name);
        ASSERT_TRUE(building && building->Economy) << entry.Name;
        const std::string& id = building->Economy->LocalizeId;
        EXPECT_TRUE(buildings.contains(id) && buildings.contains(id + ".Description")) << id;
        for (const BuildingUpgradeEconomy& upgrade : building->Economy->Upgrades) {
            EXPECT_TRUE(upgrades.contains(upgrade.LocalizeId)) << upgrade.LocalizeId;
            EXPECT_TRUE(descriptions.contains(upgrade.LocalizeId + ".Description")) << upgrade.LocalizeId;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LaterLocation, ::testing::Values("Location2", "Location3"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
