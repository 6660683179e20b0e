/*
 * Runs the icon service on a simulated platform with small asset files written for the test, and
 * checks lookups before and after the progress loads. A second part reads the shipped icon tables
 * and checks that each icon they name exists on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/icons/IconService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/presentation/icons/IconSettings.h"
#include "game/progress/ProgressEvents.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

std::unique_ptr<Service> MakeIcons() { return std::make_unique<IconService>(); }
const ServiceRegistration kIconServices[] = {{"IconService", {}, &MakeIcons}};

class IconServiceTest : public testing::Test {
protected:
    // The files are written before the platform and services start, as those are given the folder
    // to read from.
    IconServiceTest() {
        // Keys and values are parallel lists paired by position. The checks below find key 2 under
        // Bedroom and key 6 under Eat.
        assets.Write("SettingsLinker.json", R"({"IconSettings": {"CurrencyIcons": [{"Type": "Hard", "Icon": "Icons/gem.svg"}],
                                  "EmployeeIcons": {"m_keys": [2], "m_values": ["Icons/house.svg"]},
                                  "InteractableTypeIcons": {"m_keys": [6], "m_values": ["Icons/bowl.svg"]}}})");
        // Holds two edge cases on purpose: a repeated id with a different icon, and an id whose
        // icon is empty.
        assets.Write("Locations/IconsData/BuildingIcons.json",
                     R"({"Icons": [{"Id": "Room", "Icon": "Icons/house.svg"}, {"Id": "Room", "Icon": "Icons/other.svg"},
                                   {"Id": "Blank", "Icon": ""}]})");
        assets.Write("Locations/IconsData/BuildingUpgradeIcons.json",
                     R"({"BuildingIcon": "Icons/house.svg", "Icons": [{"Id": "Bowl", "Icon": "Icons/bowl.svg"}]})");
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = assets.Root();
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<ServiceLocator>()).Init(kIconServices);
        icons = Get::Service<IconService>();
        // Keeps info lines only, copied into strings because the view may not outlast the call.
        infoId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) info.emplace_back(line);
        });
    }
    // The listener captures this object. The destructor's body runs before the members are
    // destroyed, so the listener is gone while info still exists.
    ~IconServiceTest() override { engine::Log::RemoveListener(infoId); }

    // Members are destroyed in reverse order: the application goes before the platform it runs on,
    // and the asset folder last.
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    IconService* icons = nullptr;
    std::vector<std::string> info;
    int infoId = 0;
};

}  // namespace

TEST_F(IconServiceTest, TablesFillOnceWhenTheProgressLoadsAndMissesAreLoggedInRed) {
    ASSERT_NE(icons, nullptr);
    // The file already holds Room, but the tables are filled only when the progress loads, so the
    // lookup finds nothing and logs one line.
    EXPECT_EQ(icons->GetBuildingIcon("Room"), std::nullopt);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_NE(info[0].find("<color=#FF0000>Building icon with id Room was not found.</color>"), std::string::npos);

    support::ErrorLog log;
    EventBuses::Current().Service.Publish(EventProgressLoaded{});
    EXPECT_EQ(icons->GetBuildingIcon("Room"), "Icons/house.svg");
    EXPECT_EQ(log.Lines.size(), 1u);  // the repeated id, first one kept
    // An entry with an empty icon answers like an unknown id.
    EXPECT_EQ(icons->GetBuildingIcon("Blank"), std::nullopt);
    EXPECT_EQ(icons->GetBuildingUpgradeIcon("Bowl"), "Icons/bowl.svg");
    // Buildings and upgrades have separate tables, so an id from one is not found in the other.
    EXPECT_EQ(icons->GetBuildingUpgradeIcon("Room"), std::nullopt);
    EXPECT_EQ(icons->BuildingIconForPanel(), "Icons/house.svg");

    // A second load changes nothing.
    EventBuses::Current().Service.Publish(EventProgressLoaded{});
    // Filling the tables again would report the repeated id again and make this 2.
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(Get::Settings()->IconSettings.GetCurrencyIcon(CurrencyType::Hard), "Icons/gem.svg");
    EXPECT_EQ(Get::Settings()->IconSettings.GetCurrencyIcon(CurrencyType::Soft), std::nullopt);
    // Outside a location the employee table alone answers.
    EXPECT_EQ(Get::Settings()->IconSettings.GetServiceTypeIcon(BuildingType::Bedroom), "Icons/house.svg");
    EXPECT_EQ(Get::Settings()->IconSettings.GetServiceTypeIcon(BuildingType::Canteen), std::nullopt);
    EXPECT_EQ(Get::Settings()->IconSettings.InteractableTypeIcons.Get(InteractableObjectActionType::Eat), "Icons/bowl.svg");
}

TEST(IconAssets, TheShippedIconTablesNameIconsThatExist) {
    for (const char* file : {"BuildingIcons", "BuildingUpgradeIcons"}) {
        std::ifstream in(std::string(SHELTER_ASSETS_DIR) + "/Locations/IconsData/" + file + ".json");
        ASSERT_TRUE(in.good()) << file;
        // The extra parentheses around the first iterator keep this a variable; without them it
        // would be parsed as a function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Scans the raw text instead of parsing it. Each hit is cut at the next quote, so
        // "Icons/bowl.svg" gives the path without its quotes, and the next search starts one
        // character further to avoid finding the same hit.
        for (std::size_t at = text.find("Icons/"); at != std::string::npos; at = text.find("Icons/", at + 1)) {
            const std::string icon = text.substr(at, text.find('"', at) - at);
            EXPECT_TRUE(std::filesystem::exists(std::string(SHELTER_ASSETS_DIR) + "/" + icon)) << icon;
        }
    }
}
