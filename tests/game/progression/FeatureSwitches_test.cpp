/*
 * Checks how a feature's on or off state comes from two sources: the status number in a JSON
 * switch file and a flag that game progress sets at run time. The fixture writes the file, starts
 * an application over that folder and keeps the running service, while some tests load a separate
 * service directly from a folder. Status changes reach the fixture through a delegate that stores
 * their enum names as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressEvents.h"
#include "game/progression/features/FeatureService.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

namespace {

using namespace Tessarn;

const ServiceRegistration kServices[] = {
    {"FeatureService", {}, &support::MakeService<FeatureService>},
};

/// The feature service started over an assets folder holding the given switch file (none for null).
class FeatureSwitches : public ::testing::Test, public engine::Lifetime {
protected:
    // The file has to be in the folder before the services start, because the running service
    // reads it during the start. Passing null leaves the folder without a switch file.
    void Start(const char* file) {
        if (file) assets.Write(FeatureService::kFileName, file);
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        features = Get::Service<FeatureService>();
    }
    void Listen(FeatureType type) {
        // The delegate is bound to a Ref of the fixture, which is why the fixture derives from
        // engine::Lifetime; the lambda itself holds only a bare this.
        features->SubscribeOnFeature(type, engine::Delegate<void(FeatureStatusType)>::Bound(
                                               engine::Ref<FeatureSwitches>(this),
                                               [this](FeatureStatusType s) { heard.push_back(engine::EnumName(s)); }));
    }
    bool Chest() const { return features->IsFeatureEnable(FeatureType::LandmarkChest); }

    support::AssetFolder assets;
    support::ErrorLog log;
    platform::simulated::Simulated sim;
    // Declared after sim, so the application is destroyed before the platform it was started on.
    std::unique_ptr<engine::Application> app;
    FeatureService* features = nullptr;
    std::vector<std::string> heard;
};

TEST_F(FeatureSwitches, TheFileSwitchesTheChestByItsStatusAndTheLaterItemWins) {
    struct Case {
        const char* file;
        bool enabled;
    };
    // Of the four statuses tried here only 1 turns the chest on. In the fifth row the same type
    // comes twice, 1 and then 3, and the later 3 decides. The last row lists another type, so the
    // chest stays off.
    const Case cases[] = {
        {R"({"Items": [{"Type": 1, "Status": 1}]})", true},
        {R"({"Items": [{"Type": 1, "Status": 0}]})", false},
        {R"({"Items": [{"Type": 1, "Status": 3}]})", false},
        {R"({"Items": [{"Type": 1, "Status": 2}]})", false},
        {R"({"Items": [{"Type": 1, "Status": 1}, {"Type": 1, "Status": 3}]})", false},
        {R"({"Items": [{"Type": 3, "Status": 1}]})", false},
    };
    Start(nullptr);
    for (const Case& c : cases) {
        assets.Write(FeatureService::kFileName, c.file);
        // A new service for each row keeps the status of one file from leaking into the next.
        FeatureService fresh;
        fresh.Load(assets.Root());
        EXPECT_EQ(fresh.IsFeatureEnable(FeatureType::LandmarkChest), c.enabled) << c.file;
    }
}

TEST_F(FeatureSwitches, AProgressLockedFeatureWaitsForItsFlagWhichALoadClears) {
    Start(R"({"Items": [{"Type": 1, "Status": 2}]})");
    EXPECT_FALSE(Chest());
    features->SetFeatureStatusByProgress(FeatureType::LandmarkChest, FeatureStatusType::Unlocked);
    EXPECT_TRUE(Chest());
    // Loading progress drops the flag set two lines above, so progress has to set it again after
    // each load.
    EventBuses::Current().Service.Publish(EventProgressLoaded{});
    EXPECT_FALSE(Chest());
    features->SetFeatureStatusByProgress(FeatureType::LandmarkChest, FeatureStatusType::Locked);
    EXPECT_FALSE(Chest());
}

TEST_F(FeatureSwitches, SubscribersHearTheStatusAtOnceTwiceAndAgainOnEveryFlagChange) {
    Start(R"({"Items": [{"Type": 1, "Status": 1}]})");
    Listen(FeatureType::LandmarkChest);
    EXPECT_EQ(heard, (std::vector<std::string>{"Unlocked", "Unlocked"}));
    heard.clear();
    // A feature the file does not list starts locked by progress and is told of its flag.
    Listen(FeatureType::Pets);
    EXPECT_FALSE(features->IsFeatureEnable(FeatureType::Pets));
    features->SetFeatureStatusByProgress(FeatureType::Pets, FeatureStatusType::Unlocked);
    EXPECT_TRUE(features->IsFeatureEnable(FeatureType::Pets));
    // Two entries come from subscribing and one from the flag change. The last still reads
    // LockedByProgress although the feature is now on: listeners get the status, not the result,
    // and must ask IsFeatureEnable.
    EXPECT_EQ(heard, (std::vector<std::string>{"LockedByProgress", "LockedByProgress", "LockedByProgress"}));
}

TEST_F(FeatureSwitches, AMissingOrBrokenFileLeavesEveryFeatureOffWithOneLine) {
    Start(nullptr);
    EXPECT_FALSE(Chest());
    ASSERT_EQ(log.Warnings.size(), 1u);
    EXPECT_NE(log.Warnings[0].find("FeatureStatus.json"), std::string::npos);

    // The JSON stops inside the list, so the parse fails and the chest stays off.
    assets.Write(FeatureService::kFileName, "{\"Items\": [");
    FeatureService broken;
    broken.Load(assets.Root());
    EXPECT_FALSE(broken.IsFeatureEnable(FeatureType::LandmarkChest));
}

TEST_F(FeatureSwitches, TheShippedFileSwitchesTheFreeChestOn) {
    Start(nullptr);
    FeatureService shipped;
    shipped.Load(SHELTER_ASSETS_DIR);
    EXPECT_TRUE(shipped.IsFeatureEnable(FeatureType::LandmarkChest));
}

}  // namespace
