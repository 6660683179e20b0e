/*
 * Checks what a player earns while away, from the bare arithmetic up to a running game. The first
 * two tests feed plain numbers to the payout and vault-fill calculations. The OfflineReturn tests
 * run a game instead: they move the clock, announce a location load or an app resume, and count
 * the payout and bundle-unlock events that come back. An absence is measured from a saved time,
 * the location's LastUnixTime at a load and the progress's UnixTime at a return, so the tests set
 * these before they trigger anything.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "game/ads/AdsOfferGame.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/offline/OfflineService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/world/locations/LocationEvents.h"

namespace {

using namespace Tessarn;

// The base case works out as 3600 s * 90 = 324000 game seconds, which is 90 game hours, and 90 *
// 100 = 9000 coins. Income is what the absence earned and Paid is the part the vault has room for:
// with 900 of 1000 held, 9000 is earned and 100 is paid.
TEST(OfflinePayout, PaysTheHoursAwayWithTheBoosterAndTheVipHoursUpToTheVaultCap) {
    struct Case {
        const char* Name;
        OfflinePayoutInput In;
        float Income, Paid;
    };
    // 100 coins per game hour, 90 game seconds per second, one real hour away.
    const OfflinePayoutInput hour{.ElapsedSeconds = 3600, .IncomePerGameHour = 100, .Capacity = 1e9f};
    // Copies the base hour and changes only the fields a case is about, so its figures can be read
    // against 9000. VIP time raises its own seconds alone: 1800 s at the double rate bring 9000
    // and the other 1800 s bring 4500, together 13500.
    auto with = [&](auto change) {
        OfflinePayoutInput in = hour;
        change(in);
        return in;
    };
    const Case cases[] = {
        {"plain", hour, 9000, 9000},
        {"booster", with([](auto& in) { in.IncomeBooster = 0.5f; }), 13500, 13500},
        {"half an hour of VIP", with([](auto& in) { in.VipSeconds = 1800, in.VipMultiplier = 1; }), 13500, 13500},
        {"VIP longer than the absence", with([](auto& in) { in.VipSeconds = 7200, in.VipMultiplier = 1; }), 18000, 18000},
        {"no time limit: 14 days", with([](auto& in) { in.ElapsedSeconds = 14 * 86400; }), 3024000, 3024000},
        {"clock set back", with([](auto& in) { in.ElapsedSeconds = -3600; }), 0, 0},
        {"fits once", with([](auto& in) { in.Balance = 100, in.Capacity = 10000; }), 9000, 9000},
        {"capped", with([](auto& in) { in.Balance = 900, in.Capacity = 1000; }), 9000, 100},
        {"already over the cap", with([](auto& in) { in.Balance = 1200, in.Capacity = 1000; }), 9000, 0},
        {"no vault", with([](auto& in) { in.Capacity = 0; }), 9000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const OfflinePayout payout = OfflinePayout::Of(c.In);
        EXPECT_FLOAT_EQ(payout.Income, c.Income);
        EXPECT_FLOAT_EQ(payout.Paid, c.Paid);
    }
}

// A VIP time shorter than the fill splits it in two: 200 s at 2 coins a second bring 400, the
// other 600 come at 1 a second, and the vault is full after 800 s. nullopt means there is no
// moment to name, for want of income or of a positive cap, while a vault already over its cap
// gives 0.
TEST(OfflinePayout, TheVaultFullTimeCountsTheVipTimeFirstAndNeverDividesByZero) {
    struct Case {
        const char* Name;
        float Balance, Capacity, Rate, Booster, VipSeconds, VipMultiplier;
        std::optional<std::int32_t> Seconds;
    };
    // 1000 coins to go at 1 coin a second, 2 with the VIP campaign.
    const Case cases[] = {
        {"no VIP", 0, 1000, 1, 0, 0, 0, 1000},
        {"booster", 0, 1000, 1, 1, 0, 0, 500},
        {"VIP outlasts the fill", 0, 1000, 1, 0, 900, 1, 500},
        {"VIP ends first", 0, 1000, 1, 0, 200, 1, 800},
        {"VIP without a multiplier", 0, 1000, 1, 0, 200, 0, 1000},
        {"already full", 1500, 1000, 1, 0, 300, 1, 0},
        {"no income", 0, 1000, 0, 0, 300, 1, std::nullopt},
        {"no cap", 0, 0, 1, 0, 0, 0, std::nullopt},
        {"negative cap", 0, -5, 1, 0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SafeFullSeconds(c.Balance, c.Capacity, c.Rate, c.Booster, c.VipSeconds, c.VipMultiplier), c.Seconds);
    }
}

/// The return to the game with the real progress, tutorial, wallet and VIP campaign.
class OfflineReturn : public testing::Test {
protected:
    // Members are built before this body runs, so the game exists by the time the handlers
    // subscribe.
    OfflineReturn() {
        EventBuses::Current().Service.Subscribe<EventOfflineIncome>(
            engine::Delegate<void(const EventOfflineIncome&)>::Unowned([this](const EventOfflineIncome&) { ++payouts; }));
        unlockToken = ViewEventBus::Subscribe<EventUnlockBundleViewService>(
            engine::Delegate<void(const EventUnlockBundleViewService&)>::Unowned(
                [this](const EventUnlockBundleViewService&) { ++unlocks; }));
    }
    OfflineService& Offline() { return game.Service<OfflineService>(); }
    PlayerProgressData& Progress() { return game.Progress(); }
    // The model carries the moment the location was last left; 0 stands for a location never left.
    void LoadLocation(std::int32_t lastUnixTime) {
        auto model = engine::MakeShared<LocationModel>();
        model->LastUnixTime = lastUnixTime;
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1", .Model = model});
    }
    /// The app comes back: focus and resume together, as a phone delivers them.
    void Return() {
        Offline().OnApplicationPause(false);
        Offline().OnApplicationFocus(true);
    }
    // Moves the test's seconds and the simulated clock's milliseconds together, because the tests
    // compare saved stamps with game.now. It runs no frame, so nothing ticks between the jump and
    // the Return after it.
    void MoveClock(std::int64_t seconds) {
        game.now += seconds;
        game.sim.Clock->SetUtcMs(game.now * 1000);
    }

    ads_offers::AdsOfferGame game;
    int payouts = 0;
    int unlocks = 0;
    SubscriptionToken unlockToken;
};

TEST_F(OfflineReturn, AnAbsenceOfFiveMinutesPaysOnceAndAShorterOneOnlyUnlocksTheBundles) {
    game.PassStartTutorial();
    game.Start();
    LoadLocation(0);
    ASSERT_EQ(unlocks, 1) << "a location never left before pays nothing";
    Progress().UnixTime = static_cast<std::int32_t>(game.now);

    MoveClock(299);
    Return();
    EXPECT_EQ(payouts, 0);
    // One unlock came from the load and one from each of the two notices, pause and focus.
    EXPECT_EQ(unlocks, 3);

    // The short return left the stamp where it was, so the seconds add up: 299 + 1 reach the 300
    // that pay.
    MoveClock(1);
    Return();
    EXPECT_EQ(payouts, 1) << "300 s pays, and the second notice of the same return measures nothing";
    EXPECT_EQ(Progress().UnixTime, game.now);
}

TEST_F(OfflineReturn, NothingIsPaidBeforeTheFirstLocationOrInTheStartTutorial) {
    game.Start();
    Progress().UnixTime = static_cast<std::int32_t>(game.now);
    MoveClock(86400);
    Return();
    EXPECT_EQ(payouts, 0) << "the location load measures the absence itself";

    LoadLocation(static_cast<std::int32_t>(game.now - 86400));
    EXPECT_EQ(payouts, 0) << "the start tutorial is not passed";
    // This one unlock belongs to the load; the notices sent before any location was loaded
    // published none.
    EXPECT_EQ(unlocks, 1);
}

TEST_F(OfflineReturn, AClockSetBackPaysNothingAndTheSameHoursAreNeverPaidTwice) {
    game.PassStartTutorial();
    game.Start();
    const auto start = static_cast<std::int32_t>(game.now);
    LoadLocation(start - 3600);
    ASSERT_EQ(payouts, 1);
    Progress().UnixTime = start;

    MoveClock(-86400);
    Return();
    game.Wait(0);  // a frame: the progress writer stamps the moment
    EXPECT_EQ(payouts, 0 + 1);
    EXPECT_EQ(Progress().UnixTime, start) << "the stamp is not moved back";

    // The clock now reads start + 60. Had the stamp followed it back a day, this return would
    // measure 86460 s and pay.
    MoveClock(86400 + 60);
    Return();
    EXPECT_EQ(payouts, 1) << "back at the true time, only a minute has passed";
}

TEST_F(OfflineReturn, TheFirstPayoutCountsTheVipTimeSavedBeforeTheCampaignCountedTheAbsenceDown) {
    game.PassStartTutorial();
    // The bank must be filled before Start: the 1800 asserted below can only come from a value
    // read before the line that sets it to 0.
    Progress().VipCampaignLeftTime = 1800;
    game.Start();
    // The campaign's first step takes the time away off the saved bank before the location loads.
    Progress().VipCampaignLeftTime = 0;
    LoadLocation(static_cast<std::int32_t>(game.now - 3600));
    ASSERT_EQ(payouts, 1);
    EXPECT_EQ(game.Service<OfflineIncomeSystem>().VipTimeToConsume(), 1800);

    // A later return reads the bank again: focus comes before the frame that counts it down.
    Progress().VipCampaignLeftTime = 600;
    Progress().UnixTime = static_cast<std::int32_t>(game.now);
    MoveClock(3600);
    Return();
    EXPECT_EQ(payouts, 2);
    EXPECT_EQ(game.Service<OfflineIncomeSystem>().VipTimeToConsume(), 600);
}

}  // namespace
