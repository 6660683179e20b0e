/*
 * Exercises the offer that pays the last offline income a second time for a watched video, with
 * the real ads, wallet and analytics services behind it. A test first hands a payout to the
 * offline system, then publishes the request on the view bus and reads the wallet, the counters
 * and the recorded events. KeepPayoutResult only remembers the payout, so whatever reaches the
 * wallet comes from the offer alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/ads/AdsOfferGame.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/ads/video/AppLovinMaxController.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/rewards/RewardDataEntity.h"
#include "game/economy/rewards/RewardEvents.h"
#include "platform/simulated/SimAdMediation.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace ads_offers {
namespace {

using Tessarn::AdsOfferType;
using Tessarn::CurrencyType;

struct DoubleOfflineIncome : testing::Test {
    // No test here shapes the loaded progress, so the held start is released at once and the
    // services are past Init when a test body begins.
    DoubleOfflineIncome() { game.Start(); }
    Tessarn::OfflineIncomeSystem& Offline() { return game.Service<Tessarn::OfflineIncomeSystem>(); }
    float Coins() { return game.Service<Tessarn::CurrencySystem>().GetCurrency(CurrencyType::Soft); }
    void RequestDoubling() { Tessarn::ViewEventBus::Publish(Tessarn::EventRequestDoubleOfflineIncomeOffer{}); }

    AdsOfferGame game;
};

TEST_F(DoubleOfflineIncome, AVideoPaysTheLastOfflineIncomeOnceMoreAndOnlyOnce) {
    std::vector<Tessarn::AnalyticsEventData> reported;
    auto& events = *game.Service<Tessarn::AnalyticsService>().Events;
    events.SendEvent.Add(engine::Delegate<void(const Tessarn::AnalyticsEventData&)>::Unowned(
        [&](const Tessarn::AnalyticsEventData& e) { reported.push_back(e); }));
    game.WatchEveryVideo();
    // 1234.6 is paid onto a balance of 0 under a cap of 10 000. Twice the payout, 2469.2, still
    // fits, so the doubling is on offer.
    Offline().KeepPayoutResult(1234.6f, 0, 10000);
    ASSERT_TRUE(Offline().IsBonusMultiplierAvailable());

    std::vector<int> effects;
    Tessarn::ViewEventBus::Subscribe<Tessarn::EventViewRewardClaimEffect>(
        engine::Delegate<void(const Tessarn::EventViewRewardClaimEffect&)>::Unowned(
            [&](const Tessarn::EventViewRewardClaimEffect& e) { effects.push_back(e.RewardDataEntity->Amount()); }));
    RequestDoubling();
    EXPECT_FLOAT_EQ(Coins(), 1234.6f);
    // 2 × 1234.6 = 2469.2 flies as the whole number 2469, while the wallet received just the
    // second 1234.6.
    EXPECT_EQ(effects, std::vector<int>{2469}) << "the payout and its double fly to the counter as one";
    EXPECT_FALSE(Offline().IsBonusMultiplierAvailable());
    EXPECT_EQ(Offline().CurrentReceivedIncome(), 0.0f);
    EXPECT_EQ(game.watched, 1);
    ASSERT_EQ(game.offersUsed.size(), 1u);
    EXPECT_EQ(game.offersUsed[0].AdsOfferType, AdsOfferType::OfflineIncomeX2);
    EXPECT_EQ(game.offersUsed[0].CurrencyType, CurrencyType::Soft);
    auto collected = std::find_if(reported.begin(), reported.end(),
                                  [](const auto& e) { return e.Title == "CollectOfflineIncome"; });
    ASSERT_NE(collected, reported.end());
    ASSERT_NE(collected->Find("Amount"), nullptr);
    // The report cuts the fraction off: rounding 1234.6 would give 1235.
    EXPECT_EQ(Tessarn::AnalyticsEventData::ValueText(*collected->Find("Amount")), "1234");
    EXPECT_EQ(Tessarn::AnalyticsEventData::ValueText(*collected->Find("Source")), "Double_Income");

    RequestDoubling();
    EXPECT_FLOAT_EQ(Coins(), 1234.6f) << "the doubling was used up";
    EXPECT_EQ(game.videos, 1) << "no second video";
}

TEST_F(DoubleOfflineIncome, NothingIsPaidForAFailedVideoOrAPayoutWhoseDoubleWouldNotFit) {
    struct Case {
        const char* Name;
        float Paid, Balance;
        bool VideoPlays;
        int Videos;
        bool StillOffered;
    };
    // Vault cap 10 000: 3 000 onto 5 000 fits once but not twice.
    for (const Case& c : {Case{"failed video", 1000, 0, false, 1, true},
                          Case{"does not fit twice", 3000, 5000, true, 0, false},
                          Case{"nothing paid", 0, 0, true, 0, false}}) {
        SCOPED_TRACE(c.Name);
        if (c.VideoPlays)
            game.WatchEveryVideo();
        else
            game.FailEveryVideo();
        // The cases share one game, so the count of video results starts over here. The watched
        // counter and offersUsed are not cleared, because they must stay empty through the whole
        // loop.
        game.videos = 0;
        const float before = Coins();
        Offline().KeepPayoutResult(c.Paid, c.Balance, 10000);

        RequestDoubling();
        // A failed result counts in videos too, so the first case expects 1 there while watched
        // stays 0. In the other two the request has to be turned down before a video starts.
        EXPECT_EQ(game.videos, c.Videos);
        EXPECT_EQ(Coins(), before);
        EXPECT_EQ(game.watched, 0);
        EXPECT_TRUE(game.offersUsed.empty());
        EXPECT_EQ(Offline().IsBonusMultiplierAvailable(), c.StillOffered) << "the player may ask again after a failure";
    }
}

TEST_F(DoubleOfflineIncome, ASecondTapWhileTheVideoIsOnScreenStartsNoSecondVideo) {
    constexpr const char* kUnit = Tessarn::AppLovinMaxController::kRewardedAdUnitId;
    auto& mediation = *game.sim.Ads;
    // This test keeps the mediation controller, because the video has to stay on screen: the
    // mediation is told that the ad loaded, but never that the show ended.
    mediation.FinishStartUp();
    mediation.LoadSucceeds(kUnit);
    game.app->RunFrame(0.1, false);
    Offline().KeepPayoutResult(500, 0, 10000);

    RequestDoubling();
    RequestDoubling();
    EXPECT_EQ(mediation.ShowRequests(kUnit), 1);
}

}  // namespace
}  // namespace ads_offers
