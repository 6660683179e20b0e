/*
 * Covers the bank of VIP time that videos fill and the wall clock empties: its cap, its earnings
 * bonus, its saving in the progress and the badge that asks for more. Tests on the fixture begin
 * with a started game and fixed campaign values. Those that need other saved progress or a broken
 * constant build their own game and call Start after shaping it. Time moves by Wait, which sets
 * the clock and runs one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/offers/VipCampaignBadgeNotifier.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/ads/AdsOfferGame.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "support/ErrorLog.h"

namespace ads_offers {
namespace {

using Tessarn::AdsOfferService_VipCampaign;
using Tessarn::AdsOfferType;
using Tessarn::CurrencyType;

/// A started game whose campaign gives 30 minutes a video up to 4 hours.
struct VipCampaign : testing::Test {
    // The constants are set while the start is still held, so the services' Init already finds 30
    // and 240 minutes.
    VipCampaign() {
        game.SetGlobalConstant("VipCampaignBoostMinutes", "30");
        game.SetGlobalConstant("VipCampaignMaxBoostTimeMinutes", "240");
        game.Start();
    }
    AdsOfferService_VipCampaign& Campaign() { return game.Service<AdsOfferService_VipCampaign>(); }
    void RequestVideo() { Tessarn::ViewEventBus::Publish(Tessarn::EventRequestVipCampaignOffer{}); }

    AdsOfferGame game;
};

TEST_F(VipCampaign, EachVideoAddsItsMinutesUpToTheCapWhileTheBankHasRoomForHalfAVideo) {
    game.WatchEveryVideo();
    std::vector<float> gained;
    Tessarn::EventBuses::Current().Service.Subscribe<Tessarn::EventVipCampaignGained>(
        engine::Delegate<void(const Tessarn::EventVipCampaignGained&)>::Unowned(
            [&](const Tessarn::EventVipCampaignGained& e) { gained.push_back(e.CurrentTimeLeft); }));
    struct Case {
        float Left;
        bool Offered;
        float LeftAfterRequest;
    };
    // The offer stands below 4 h - 15 min = 13 500 s.
    for (const Case& c : {Case{0, true, 1800}, Case{13000, true, 14400}, Case{13499, true, 14400},
                          Case{13500, false, 13500}, Case{14400, false, 14400}}) {
        SCOPED_TRACE(c.Left);
        // ApplyBonus adds to the bank, so the rest of the previous case is emptied first.
        Campaign().SetVipCampaignLeftTime(0);
        Campaign().ApplyBonus(c.Left);
        // Runs a frame without moving the clock: the view variables catch up with the new bank and
        // no second is taken from it.
        game.Wait(0);
        // Drops what the preparation may have announced, so that the list holds the gain of the
        // requested video alone.
        gained.clear();
        const int watchedBefore = game.watched;
        const auto usedBefore = game.offersUsed.size();
        EXPECT_EQ(Campaign().CanOffer(), c.Offered);
        EXPECT_EQ(Tessarn::Get::ViewVars().VipCamplaignOfferAvailable.Value(), c.Offered);

        RequestVideo();
        // One video is worth 30 × 60 = 1800 s and the cap is 14 400 s. 13 000 + 1800 = 14 800 is
        // cut to 14 400; 13 500 is no longer below the limit and stays as it is.
        EXPECT_FLOAT_EQ(Campaign().VipCampaignLeftTime(), c.LeftAfterRequest);
        EXPECT_FLOAT_EQ(game.Progress().VipCampaignLeftTime, c.LeftAfterRequest) << "saved at once";
        EXPECT_EQ(Tessarn::Get::ViewVars().VipCamplaignLeftSeconds.Value(), static_cast<int>(c.LeftAfterRequest));
        EXPECT_EQ(gained, c.Offered ? std::vector<float>{c.LeftAfterRequest} : std::vector<float>{});
        EXPECT_EQ(game.watched - watchedBefore, c.Offered ? 1 : 0);
        ASSERT_EQ(game.offersUsed.size() - usedBefore, c.Offered ? 1u : 0u);
        if (c.Offered) {
            // Counted as a coin offer, so a standing coin offer is withdrawn too.
            EXPECT_EQ(game.offersUsed.back().AdsOfferType, AdsOfferType::VipCampaign);
            EXPECT_EQ(game.offersUsed.back().CurrencyType, CurrencyType::Soft);
        }
    }
}

TEST_F(VipCampaign, AFailedVideoLeavesTheBankAsItWas) {
    game.FailEveryVideo();
    // 600 s are far below the offer limit, so the request does reach the video and the failure is
    // what keeps the bank unchanged.
    Campaign().ApplyBonus(600);
    game.Wait(0);
    RequestVideo();
    EXPECT_EQ(game.videos, 1) << "the video was asked for";
    EXPECT_FLOAT_EQ(Campaign().VipCampaignLeftTime(), 600);
    EXPECT_EQ(game.watched, 0);
    EXPECT_TRUE(game.offersUsed.empty());
}

TEST_F(VipCampaign, TheBankRunsDownByTheWallClockAndTheBonusEndsWithIt) {
    const float bonus = Campaign().VipCampaignEarningsBonusMult();
    ASSERT_GT(bonus, 0.0f);
    EXPECT_EQ(Tessarn::Get::ViewVars().VipCampaignEarningsBonusMult.Value(), bonus);
    EXPECT_EQ(Campaign().CurrentExtraMultiplier(), 0.0f) << "an empty bank gives nothing";

    Campaign().ApplyBonus(100);
    game.Wait(60);
    EXPECT_FLOAT_EQ(Campaign().VipCampaignLeftTime(), 40);
    game.Wait(39);
    EXPECT_FLOAT_EQ(Campaign().VipCampaignLeftTime(), 1);
    // The bonus does not shrink with the bank: one remaining second gives the full multiplier.
    EXPECT_EQ(Campaign().CurrentExtraMultiplier(), bonus);
    // A clock set back gives no time back.
    game.Wait(-3600);
    EXPECT_FLOAT_EQ(Campaign().VipCampaignLeftTime(), 1);
    // The 5 seconds count from the clock as it was set back, not from the latest time seen before.
    // They take the last second, and 1 - 5 stops at 0.
    game.Wait(5);
    EXPECT_EQ(Campaign().VipCampaignLeftTime(), 0.0f) << "never below 0";
    EXPECT_EQ(Campaign().CurrentExtraMultiplier(), 0.0f);
    EXPECT_EQ(game.Progress().VipCampaignLeftTime, 0.0f);

    Campaign().ApplyBonus(0.5f);
    EXPECT_EQ(Campaign().CurrentExtraMultiplier(), bonus) << "a fraction of a second still counts";
}

// These tests do without the fixture, whose constructor starts the game before a test could change
// the saved progress.
TEST(VipCampaignStart, TimeAwayComesOffTheSavedBankOnlyOnceTheStartTutorialIsPassed) {
    struct Case {
        bool TutorialPassed;
        std::int64_t AwaySeconds;
        float Expected;
    };
    // 3600 - 600 leaves 3000, and 7200 s away use up more than the bank holds. With the start
    // tutorial still open the expected bank is 0, not the saved 3600.
    for (const Case& c : {Case{true, 600, 3000}, Case{true, 7200, 0}, Case{false, 600, 0}}) {
        SCOPED_TRACE(testing::Message() << c.TutorialPassed << " " << c.AwaySeconds);
        AdsOfferGame game;
        game.Progress().VipCampaignLeftTime = 3600;
        // The moment of the save is placed AwaySeconds before the simulated clock. The start
        // moment of 1 800 000 000 still fits into 32 signed bits.
        game.Progress().UnixTime = static_cast<std::int32_t>(game.now - c.AwaySeconds);
        if (c.TutorialPassed) game.PassStartTutorial();
        game.Start();
        EXPECT_FLOAT_EQ(game.Service<AdsOfferService_VipCampaign>().VipCampaignLeftTime(), c.Expected);
        EXPECT_FLOAT_EQ(game.Progress().VipCampaignLeftTime, c.Expected);
    }
}

TEST(VipCampaignStart, ABrokenEconomyValueIsLoggedOnceAndGivesNoTime) {
    AdsOfferGame game;
    game.SetGlobalConstant("VipCampaignBoostMinutes", "half an hour");
    // Listens from before Start, so a warning raised during Init is counted as well.
    support::ErrorLog log;
    game.Start();
    game.WatchEveryVideo();
    // Two frames and a video request give the broken value several chances to be read again; the
    // single warning below must cover them all.
    game.Wait(1);
    game.Wait(1);
    Tessarn::ViewEventBus::Publish(Tessarn::EventRequestVipCampaignOffer{});
    EXPECT_EQ(game.Service<AdsOfferService_VipCampaign>().VipCampaignLeftTime(), 0.0f);
    ASSERT_EQ(log.Warnings.size(), 1u);
    EXPECT_NE(log.Warnings[0].find("VipCampaignBoostMinutes"), std::string::npos) << log.Warnings[0];
}

/// Records what the badge shows.
struct RecordingBadge : Tessarn::INotificationText {
    // Numbers and exclamation marks go into one list, so a number written by mistake would break
    // the comparison too.
    std::vector<std::string> Writes;
    void SetValue(int value) override { Writes.push_back(std::to_string(value)); }
    void SetExclamation(bool value) override { Writes.push_back(value ? "!" : "-"); }
};

/// The badge notifiers' subscriptions go to the game's service bus.
struct BusHub : Tessarn::ISubscriber {
    Tessarn::ServiceEventBus ServiceBus() const override {
        // Current() is looked up on each call, so the hub holds no reference to a bus of its own.
        return Tessarn::ServiceEventBus{Tessarn::EventBuses::Current().Service};
    }
};

TEST_F(VipCampaign, TheBadgeCallsForMoreTimeEverySecondWhileLessThanHalfTheCapIsLeft) {
    BusHub hub;
    RecordingBadge badge;
    // Declared after the hub and the badge it is given, so it is destroyed before them.
    Tessarn::VipCampaignBadgeNotifier notifier(hub, badge);
    // Half of 240 minutes is 7 200 s.
    struct Case {
        float Left;
        const char* Shown;
    };
    for (const Case& c : {Case{0, "!"}, Case{7199.5f, "!"}, Case{7200, "-"}, Case{7201, "-"}}) {
        SCOPED_TRACE(c.Left);
        Campaign().SetVipCampaignLeftTime(c.Left);
        // Setting the bank may already write to the badge; only the write caused by the second
        // below is to be compared.
        badge.Writes.clear();
        // The second is reported by hand and the clock stands still, so 7199.5 is not run down
        // before the check. One write is expected per second, even when the mark stays the same,
        // as from 0 to 7199.5.
        game.Service<Tessarn::GameTimeService>().OnRealTimeSecond(Tessarn::TimeSpan::FromSeconds(1));
        EXPECT_EQ(badge.Writes, std::vector<std::string>{c.Shown});
    }
}

}  // namespace
}  // namespace ads_offers
