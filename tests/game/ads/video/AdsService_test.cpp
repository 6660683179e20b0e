/*
 * Drives the ads service over launches and clock changes and checks its record of how many videos
 * a placement has left. A placement enters the record as a copy of its setting when it is first
 * looked up, steps down as its videos pay, is saved with them, and is dropped when the date moves
 * forward. Where counts matter, the tests swap in the ad-free controller, which answers within the
 * call, so a count can be read straight after a request. Other tests cover the choice of
 * controller and a request made before there is one.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "game/ads/video/AdsEvents.h"
#include "game/ads/video/DonatorAdsController.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/managers/PaidOfferEvents.h"
#include "game/ads/video/AdsGame.h"

namespace {

using Tessarn::AdsPlacementsSetting;
using Tessarn::AdsSettings;

constexpr const char* kCapsFile = "AdsPlacementData.bin";
constexpr std::int64_t kHour = 3600 * 1000;
// The simulated device starts at 2030-01-01T09:00:00Z.
constexpr std::int64_t kStart = 1893488400000;

class AdsServiceTest : public ads_test::AdsGame {
protected:
    // Looking a placement up is not a pure read: the first lookup adds it to the record. Calls to
    // Cap() and Capped() therefore affect the saved order and whether the record is empty.
    std::int32_t Cap(const AdsPlacementsSetting& placement) {
        std::int32_t cap = 0;
        Ads().IsRewardedPlacementCapped(placement.Placement, cap);
        return cap;
    }
    bool Capped(const AdsPlacementsSetting& placement) {
        std::int32_t cap = 0;
        return Ads().IsRewardedPlacementCapped(placement.Placement, cap);
    }
    // Gives a null value when the file does not exist, while text that is not JSON makes parse()
    // throw. The .bin files hold plain JSON text.
    nlohmann::json SavedCaps(const char* file = kCapsFile) {
        auto text = sim.Device.Data->Read(file);
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }
    /// The ad-free controller pays every video at once, which keeps these stories about the caps.
    void PlayAdFree(const std::function<void(AdsSettings::AdsPlacements&)>& tune = {}) {
        // Play() must come first: it builds the service, applies the tuning and runs the first
        // ticker frame, after which the controller can be replaced.
        Play(tune);
        Ads().CreateAdsController(true);
    }
};

// A negative cap is counted but does not cap: three videos take -1 to -2, -3 and -4. A positive
// one stops at 0, so 2 goes to 1, then 0, and stays there.
TEST_F(AdsServiceTest, NegativeCapsCountOnWithoutCappingAndAUsedUpCapStaysUsedUp) {
    PlayAdFree([](AdsSettings::AdsPlacements& p) {
        p.RichGuyOfferHC.MaxCap = 0;
        p.RichGuyOfferSC.MaxCap = 2;
    });
    const auto& p = Placements();
    EXPECT_TRUE(Capped(p.RichGuyOfferHC)) << "a cap of 0 is used up before any video";
    EXPECT_FALSE(Capped(p.VipCampaignOffer));

    struct Step {
        std::int32_t Vip, Sc;
        bool ScCapped;
    };
    for (const Step& expected : {Step{-2, 1, false}, Step{-3, 0, true}, Step{-4, 0, true}}) {
        Ads().StartRewardedVideo(p.VipCampaignOffer);
        Ads().StartRewardedVideo(p.RichGuyOfferSC);
        Ads().StartRewardedVideo(p.RichGuyOfferHC);
        EXPECT_EQ(Cap(p.VipCampaignOffer), expected.Vip);
        EXPECT_FALSE(Capped(p.VipCampaignOffer));
        EXPECT_EQ(Cap(p.RichGuyOfferSC), expected.Sc);
        EXPECT_EQ(Capped(p.RichGuyOfferSC), expected.ScCapped);
        EXPECT_EQ(Cap(p.RichGuyOfferHC), 0);
        EXPECT_TRUE(Capped(p.RichGuyOfferHC));
    }
    // The service counts copies; the settings keep the designer's values.
    EXPECT_EQ(p.VipCampaignOffer.MaxCap, -1);
    EXPECT_EQ(p.RichGuyOfferSC.MaxCap, 2);

    // The file lists the placements in the order they were first looked up.
    const nlohmann::json saved = SavedCaps();
    ASSERT_TRUE(saved.contains("LastUpdateDate"));
    const auto& list = saved.at("AdsPlacementsSettings");
    ASSERT_EQ(list.size(), 3u);
    // RichGuyOfferHC leads because the Capped() checks at the top looked it up first, although the
    // loop starts its video last.
    EXPECT_EQ(list[0].at("Placement"), "RewardedVideo_RichGuyOfferHC");
    EXPECT_EQ(list[1].at("Placement"), "RewardedVideo_VipCampaignOffer");
    EXPECT_EQ(list[1].at("MaxCap"), -4);
    EXPECT_EQ(list[1].at("AdsOfferType"), 3);
    EXPECT_EQ(list[2].at("MaxCap"), 0);

    // A relaunch on the same day goes on from the saved counts.
    PlayAdFree();
    EXPECT_EQ(Cap(Placements().VipCampaignOffer), -4);
    EXPECT_TRUE(Capped(Placements().RichGuyOfferSC));
}

TEST_F(AdsServiceTest, TheCallersRewardSeesTheCapBeforeItsStepAndTheCapStepsWithoutOne) {
    PlayAdFree([](AdsSettings::AdsPlacements& p) { p.DoubleOfflineIncome.MaxCap = 3; });
    const auto& offline = Placements().DoubleOfflineIncome;
    EXPECT_FALSE(sim.Device.Data->Exists(kCapsFile)) << "the record reaches the disk with the first video";

    std::vector<std::int32_t> seenByReward;
    // The ad-free controller calls the reward inside StartRewardedVideo, so the lambda reads the
    // cap in mid-call: still 3 there, and 2 once the call has returned.
    Ads().StartRewardedVideo(offline, [&] { seenByReward.push_back(Cap(offline)); });
    EXPECT_EQ(seenByReward, std::vector<std::int32_t>{3});
    EXPECT_EQ(Cap(offline), 2);

    Ads().StartRewardedVideo(offline);
    EXPECT_EQ(Cap(offline), 1);
    EXPECT_EQ(SavedCaps().at("AdsPlacementsSettings")[0].at("MaxCap"), 1);
}

TEST_F(AdsServiceTest, TheCapsStartAfreshOnlyWhenTheDateMovesForward) {
    struct Case {
        const char* Story;
        std::int64_t Later;
        bool Reset;
    };
    // From 09:00 UTC, 14 hours lead to 23:00 of the same day and 16 hours to 01:00 of the next.
    // 365 days on it is 1 January again, as 2030 has no leap day, so comparing days of the year
    // alone would miss the change.
    const Case cases[] = {
        {"later the same UTC day", 14 * kHour, false},
        {"past midnight UTC", 16 * kHour, true},
        // A year on, the day of the year is the same, but the date is not.
        {"the same calendar day a year on", 365 * 24 * kHour + 3 * kHour, true},
        {"a clock put back a day", -24 * kHour, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Story);
        // The device outlives the rounds, so the clock is set back and the old record removed
        // before the launch that would read it.
        sim.Clock->SetUtcMs(kStart);
        sim.Device.Data->Remove(kCapsFile);
        PlayAdFree([](AdsSettings::AdsPlacements& p) { p.VipCampaignOffer.MaxCap = 2; });
        Ads().StartRewardedVideo(Placements().VipCampaignOffer);
        ASSERT_EQ(Cap(Placements().VipCampaignOffer), 1);

        sim.Clock->SetUtcMs(kStart + c.Later);
        Ads().CheckMaxCapUpdated();
        // The record is read before Cap() is called, which would put the placement back into an
        // emptied one. After a reset that lookup copies 2 from the settings; without one it finds
        // the 1 left by the video.
        EXPECT_EQ(Ads().CapData().AdsPlacementsSettings.empty(), c.Reset);
        EXPECT_EQ(Cap(Placements().VipCampaignOffer), c.Reset ? 2 : 1);
    }

    // A run that starts on a later day resets at once, from the saved record.
    sim.Clock->SetUtcMs(kStart);
    sim.Device.Data->Remove(kCapsFile);
    PlayAdFree([](AdsSettings::AdsPlacements& p) { p.VipCampaignOffer.MaxCap = 2; });
    Ads().StartRewardedVideo(Placements().VipCampaignOffer);
    sim.Clock->SetUtcMs(kStart + 24 * kHour);
    // Launch() is enough here, without a ticker frame: the service compares the dates while it
    // starts up. The clock reads 2 January by then, which is day 2 in the new record.
    Launch([](AdsSettings::AdsPlacements& p) { p.VipCampaignOffer.MaxCap = 2; });
    EXPECT_TRUE(Ads().CapData().AdsPlacementsSettings.empty());
    EXPECT_EQ(Ads().CapData().LastUpdateDate.DayOfYear(), 2);
}

TEST_F(AdsServiceTest, OwningTheAdFreeManagerSwitchesForGoodAndReportsAVideoAtOnce) {
    struct Case {
        const char* Story;
        bool ByPurchase;
    };
    for (const Case& c : {Case{"bought while the mediation loads", true}, Case{"owned in the loaded progress", false}}) {
        SCOPED_TRACE(c.Story);
        // Launch() leaves the controller unmade until OnStart(), which lets the second case
        // publish the progress first.
        Launch();
        if (c.ByPurchase) {
            Tessarn::ServiceLocator::Current()->OnStart();
            ASSERT_NE(dynamic_cast<Tessarn::AppLovinMaxController*>(Ads().Controller()), nullptr);
            ASSERT_FALSE(Available());
            Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventPaidOfferPurchased{});
        } else {
            // The progress may load before the first ticker frame, or after: both end ad-free.
            Tessarn::EventProgressLoaded loaded;
            loaded.Progress = engine::MakeShared<Tessarn::PlayerProgressData>();
            // AdsOff is not the first entry, so looking at the head of the list would not find it.
            loaded.Progress->Managers = {Tessarn::ManagerOfferType::SafeExpander_1, Tessarn::ManagerOfferType::AdsOff};
            Tessarn::EventBuses::Current().Service.Publish(loaded);
            // The first ticker frame must not put the mediation controller in place now that the
            // player is known to be ad-free.
            Tessarn::ServiceLocator::Current()->OnStart();
        }
        EXPECT_NE(dynamic_cast<Tessarn::DonatorAdsController*>(Ads().Controller()), nullptr);
        EXPECT_TRUE(Available());
        EXPECT_EQ(Mediation().ListenerCount(), 0u) << "the mediation controller was disposed of";

        // The mediation's late news no longer reaches the game.
        Mediation().LoadFails(kUnit, {204, "NoFill", {}});
        Frames(2);
        EXPECT_TRUE(Available());

        // A video request is answered inside the call: closed, rewarded, then the result.
        std::vector<std::string> order;
        auto token = Tessarn::EventBuses::Current().Service.Subscribe<Tessarn::EventRewardedVideoAdsResult>(
            engine::Delegate<void(const Tessarn::EventRewardedVideoAdsResult&)>::Unowned(
                [&](const Tessarn::EventRewardedVideoAdsResult& r) {
                    order.push_back(std::string(r.Success ? "success " : "failure ") + r.Placement);
                }));
        Ads().StartRewardedVideo(Placements().RichGuyOfferVL, [&] { order.push_back("reward"); },
                                 [&] { order.push_back("close"); }, [&] { order.push_back("fail"); });
        EXPECT_EQ(order, (std::vector<std::string>{"close", "reward", "success RewardedVideo_RichGuyOfferVL"}));
        // The handler refers to order, a local of this round, so it has to be unsubscribed before
        // the round ends.
        Tessarn::EventBuses::Current().Service.Unsubscribe(token);
        EXPECT_EQ(Mediation().ShowRequests(kUnit), 0);
        EXPECT_TRUE(Ads().IsInterstitialReady());
    }
}

TEST_F(AdsServiceTest, OfflineIncomeWritesTheBackupCopyEvenWithoutAVideoToday) {
    Play();
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventOfflineIncome{});
    nlohmann::json backup = SavedCaps("AdsPlacementData_backup.bin");
    ASSERT_TRUE(backup.is_object());
    EXPECT_TRUE(backup.at("AdsPlacementsSettings").empty());
    EXPECT_FALSE(sim.Device.Data->Exists(kCapsFile));

    Ads().CreateAdsController(true);
    Ads().StartRewardedVideo(Placements().RichGuyOfferSC);
    Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventOfflineIncome{});
    EXPECT_EQ(SavedCaps("AdsPlacementData_backup.bin"), SavedCaps());
}

TEST_F(AdsServiceTest, ADamagedCapsFileGivesAFreshRecord) {
    // The text breaks off before its closing brace and has a number where the list belongs. The
    // backup is removed too, so no second copy is left to read.
    sim.Device.Data->ReplaceNow(kCapsFile, "{\"AdsPlacementsSettings\": 7");
    sim.Device.Data->Remove("AdsPlacementData_backup.bin");
    PlayAdFree([](AdsSettings::AdsPlacements& p) { p.RichGuyOfferVL.MaxCap = 1; });
    EXPECT_TRUE(Ads().CapData().AdsPlacementsSettings.empty());
    EXPECT_EQ(Cap(Placements().RichGuyOfferVL), 1);
    Ads().StartRewardedVideo(Placements().RichGuyOfferVL);
    EXPECT_TRUE(Capped(Placements().RichGuyOfferVL));
}

TEST_F(AdsServiceTest, AVideoAskedForBeforeTheControllerExistsFailsAtOnce) {
    Launch();
    // Without OnStart() no controller is made. The request has to end through the fail callback
    // within the call, and it does not create a controller on its own.
    ASSERT_EQ(Ads().Controller(), nullptr);
    bool rewarded = false, failed = false;
    Ads().StartRewardedVideo(Placements().VipCampaignOffer, [&] { rewarded = true; }, {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(Ads().Controller(), nullptr);
}

}  // namespace
