/*
 * Checks two sources of configuration. The first tests hand texts straight to GameConfigService,
 * without a service locator, and look at the defaults it fills in and at the store id tests it
 * parses. The later ones write a settings file into a folder made for the test and load it through
 * Get::Settings, to see defaults, reuse of the loaded object and repeated tries after a failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "game/device/config/GameConfigService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "platform/Platform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"

namespace {

using Tessarn::ConfigTexts;
using Tessarn::GameConfigService;

class GameConfigTest : public ::testing::Test {
protected:
    // PreInit is called by hand because no locator runs here to do it. The lock is declared before
    // the service and so outlives it.
    GameConfigTest() { service.PreInit(lock); }
    // Gives the service a single text; the other keys are then filled with their defaults in the
    // local map, which is dropped afterwards.
    void Configure(std::string storeIds) {
        ConfigTexts configs{{"StoreIdsConfig", std::move(storeIds)}};
        service.Configure(configs);
    }
    platform::Platform device;
    engine::Application app{device};
    Tessarn::EventVariable<int> lock{0};
    GameConfigService service;
};

TEST_F(GameConfigTest, MissingKeysGetTheirDefaultsInOrderAndPresentOnesAreKept) {
    ConfigTexts configs{{"EconomyAB", "2"}, {"Custom", "x"}};
    // Fills the caller's map in place. The two given keys stay in front and 14 missing ones are
    // added behind them, 16 in all, with EconomyAB not entered a second time.
    service.Configure(configs);
    std::vector<std::string> keys;
    for (const auto& [key, value] : configs) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"EconomyAB", "Custom", "MinVersion", "BlockVersion", "VipCampaignTime",
                                              "TrackingGroup", "IsTrackingFeatureActive", "PiggyBankEconomyData",
                                              "RoomChestEconomyData", "PrestigeEconomy", "StoreIdsConfig",
                                              "DefaultOfflineTimeSeconds", "MergeEconomy", "ABTestGroup",
                                              "InterstitialEconomy", "IsInterstitialDisabled"}));
    EXPECT_EQ(configs.at("EconomyAB"), "2");
    EXPECT_EQ(configs.at("StoreIdsConfig"), "[]");
    EXPECT_EQ(configs.at("DefaultOfflineTimeSeconds"), "7200");
    EXPECT_EQ(configs.at("VipCampaignTime"), "10");
    // Four fields, the group number first.
    const std::string& tracking = configs.at("TrackingGroup");
    EXPECT_EQ(std::count(tracking.begin(), tracking.end(), ';'), 3);
    EXPECT_EQ(tracking.substr(0, 2), "0;");
}

// Both entries are for the old id a, so that the order between them is tested as well as the
// replacement.
TEST_F(GameConfigTest, StoreIdTestsReplaceAndHoldBackIds) {
    Configure(R"([{"OldStoreId": "a", "NewStoreId": "b", "Tests": ["c"]},
                  {"OldStoreId": "a", "NewStoreId": "z", "Tests": ["d"]}])");
    struct Case {
        const char* Id;
        const char* Validated;
        bool Locked;
    };
    // Id a is replaced by b and locked, while b itself stays free. Ids c and d keep their names
    // but are locked as members of Tests; d is locked even though its entry loses to the first one
    // for a.
    for (const Case& c : {Case{"a", "b", true}, Case{"x", "x", false}, Case{"b", "b", false}, Case{"c", "c", true},
                          Case{"d", "d", true}}) {
        SCOPED_TRACE(c.Id);
        EXPECT_EQ(service.ValidateStoreId(c.Id), c.Validated);
        EXPECT_EQ(service.IsStoreIdLockedByTest(c.Id), c.Locked);
    }
    // The first matching test wins.
    ASSERT_NE(service.GetStoreIdsConfig("a"), nullptr);
    EXPECT_EQ(service.GetStoreIdsConfig("a")->NewStoreId, "b");
    EXPECT_EQ(service.GetStoreIdsConfig("x"), nullptr);
}

// Covers blank text, text that is no JSON, an object in place of a list, and an entry with a
// number where a string belongs. Each leaves an empty list, and ids then pass through unchanged
// and unlocked.
TEST_F(GameConfigTest, ABlankOrBadStoreIdListMeansNoTest) {
    for (const char* text : {"", "   ", "not json", "{}", R"([{"OldStoreId": 5}])"}) {
        SCOPED_TRACE(text);
        support::ErrorLog log;
        Configure(text);
        EXPECT_TRUE(service.StoreIdsConfig().empty());
        EXPECT_EQ(service.ValidateStoreId("a"), "a");
        EXPECT_FALSE(service.IsStoreIdLockedByTest("a"));
    }
}

TEST(SettingsAssetTest, LoadsFromTheAssetsFolderWithNewAssetValuesForWhatIsNotAuthored) {
    support::AssetFolder assets;
    // The written values differ from the defaults, such as 60 against 90 for GameTimeFactor, so a
    // loader that ignored the file would be noticed.
    assets.Write("SettingsLinker.json", R"({"Gameplay": {"GameTimeFactor": 60,
        "AiSettings": {"SleepInterval": {"Time1": {"Hour": 23, "Minute": 0}, "Time2": {"Hour": 7, "Minute": 30}}}}})");
    platform::Platform device;
    device.AssetsRoot = assets.Root();
    engine::Application app{device};
    Tessarn::SettingsLinker* settings = Tessarn::Get::Settings();
    ASSERT_NE(settings, nullptr);
    // The second call must return the same object, so the settings are loaded once and then
    // shared.
    EXPECT_EQ(Tessarn::Get::Settings(), settings);
    const auto& g = settings->Gameplay;
    EXPECT_EQ(g.GameTimeFactor, 60);
    EXPECT_EQ(g.AiSettings.SleepInterval.Time1.Hour, 23);
    EXPECT_EQ(g.AiSettings.SleepInterval.Time2.Minute, 30);
    // From here on the values are not in the file and come from the defaults of the settings
    // types.
    EXPECT_EQ(g.AiSettings.ServiceQueueTimeoutMinutes, 15);
    EXPECT_EQ(g.CharactersWalkSpeed, 5);
    EXPECT_EQ(g.GuestsSpawnIntervalMinutes.x, 20);
    EXPECT_EQ(g.GuestsSpawnIntervalMinutes.y, 30);
    EXPECT_EQ(g.GuestLivingDaysMinMax.y, 2);
    EXPECT_EQ(g.PeriodicRewardIntervalSeconds, 200);
    EXPECT_EQ(g.MaxLocationStars, 5);
    EXPECT_TRUE(g.StartModule.empty());
}

// One application makes all the tries, which shows that a failed load is not remembered: the file
// is absent, then has text where a number belongs, then is valid.
TEST(SettingsAssetTest, AMissingOrDamagedAssetAnswersNoneAndIsTriedAgain) {
    support::AssetFolder assets;
    platform::Platform device;
    device.AssetsRoot = assets.Root();
    engine::Application app{device};
    {
        // The log lives in its own block, so the count covers this try alone.
        support::ErrorLog log;
        EXPECT_EQ(Tessarn::Get::Settings(), nullptr);
        EXPECT_EQ(log.Lines.size(), 1u);
    }
    assets.Write("SettingsLinker.json", R"({"Gameplay": {"GameTimeFactor": "fast"}})");
    {
        support::ErrorLog log;
        EXPECT_EQ(Tessarn::Get::Settings(), nullptr);
        EXPECT_FALSE(log.Lines.empty());
    }
    // An empty object is a valid asset in which every value keeps its default.
    assets.Write("SettingsLinker.json", "{}");
    ASSERT_NE(Tessarn::Get::Settings(), nullptr);
    EXPECT_EQ(Tessarn::Get::Settings()->Gameplay.GameTimeFactor, 90);
}

}  // namespace
