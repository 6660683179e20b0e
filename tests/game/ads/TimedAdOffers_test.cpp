/*
 * Plays the timed ad offers of the three currencies second by second and compares what they
 * announce with a written record. Each line of the record holds the second, "make" or "stop", and
 * the currency; seconds count from Start and not from Load. The usual order is Start with optional
 * economy entries, then Load, which begins the planning, then Tick. Some tests also publish
 * tutorial, window or video events between ticks to see how the timers react.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AdOffersFixture.h"
#include "game/progress/ProgressEvents.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/framework/time/DateTimeUtils.h"
#include "support/ErrorLog.h"

namespace ad_offers_test {
namespace {

using Strings = std::vector<std::string>;

// Looks for the whole line, second included, so it also proves when something happened.
bool Has(const Strings& record, const std::string& line) {
    return std::find(record.begin(), record.end(), line) != record.end();
}

// Keeps the order of the record. The three currencies run side by side, so a test that checks one
// timetable filters out the others first.
Strings Of(const Strings& record, const std::string& currency) {
    Strings out;
    for (const auto& line : record)
        if (line.ends_with(" " + currency)) out.push_back(line);
    return out;
}

// The next interval runs from the withdrawal, not from the start of the offer. Coins: made at 5,
// withdrawn at 5 + 3 = 8, made again at 8 + 20 = 28. Volunteers come back at 15 + 40 = 55, and
// their next withdrawal at 61 lies beyond the 60 ticks.
TEST_F(AdOffers, EachCurrencyOffersAfterItsStartDelayWithdrawsAfterItsWaitAndOffersAgainAfterItsInterval) {
    Start();
    Load();
    Tick(60);

    // Start delay, + waiting duration, + interval, + waiting duration.
    EXPECT_EQ(Of(record, "Soft"), (Strings{"5 make Soft", "8 stop Soft", "28 make Soft", "31 stop Soft", "51 make Soft",
                                           "54 stop Soft"}));
    EXPECT_EQ(Of(record, "Hard"), (Strings{"7 make Hard", "11 stop Hard", "41 make Hard", "45 stop Hard"}));
    EXPECT_EQ(Of(record, "Volunteer"), (Strings{"9 make Volunteer", "15 stop Volunteer", "55 make Volunteer"}));
}

TEST_F(AdOffers, MissingOrMalformedTimingsFallBackToTheDesignValuesAndAreToldOnce) {
    support::ErrorLog log;
    // Each value breaks its format in another way: a word for a number, a plain number for a
    // range, a range with one bound, and a fraction for a count. Keys that are not listed here are
    // missing altogether.
    Start(R"({"id": "AD_StartDelaySeconds_SC", "value": "soon"}, {"id": "AD_IntervalSeconds_SC", "value": "600"},
             {"id": "AD_IntervalSeconds_VC", "value": "[60]"}, {"id": "AD_AdsPerDay_HC", "value": "2.5"})");
    auto* soft = Get::Service<CurrencyAdsServiceSc>();
    auto* hard = Get::Service<CurrencyAdsServiceHc>();
    auto* volunteer = Get::Service<CurrencyAdsServiceVc>();

    // Three rounds, so that a message on each use would show up as a count of 3 below.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(soft->StartAdsInterval(), 120);
        EXPECT_EQ(soft->TimeToHideOffer(), 60);
        EXPECT_EQ(hard->StartAdsInterval(), 300);
        EXPECT_EQ(hard->AdsCountPerDay(), 5);
        const int softInterval = soft->TimeBetweenOffers();
        // The fallback of an interval is a range too, so the test can check only its bounds: the
        // low end may be drawn, the high end may not.
        EXPECT_TRUE(softInterval >= 600 && softInterval < 900) << softInterval;
        const int hardInterval = hard->TimeBetweenOffers();
        EXPECT_TRUE(hardInterval >= 900 && hardInterval < 1200) << hardInterval;
        const int volunteerInterval = volunteer->TimeBetweenOffers();
        EXPECT_TRUE(volunteerInterval >= 600 && volunteerInterval < 900) << volunteerInterval;
    }
    // Read on every use, but each bad key is told once, naming the file and the key.
    const auto told = [&](const std::string& key) {
        // The key is searched with its quotation marks, so a longer key that contains it is not
        // counted.
        return std::count_if(log.Lines.begin(), log.Lines.end(), [&](const std::string& line) {
            return line.find("GlobalEconomy.json") != std::string::npos && line.find('"' + key + '"') != std::string::npos;
        });
    };
    // The first four keys are malformed and the last two are missing; both kinds must be told.
    for (const char* key : {"AD_StartDelaySeconds_SC", "AD_IntervalSeconds_SC", "AD_IntervalSeconds_VC",
                            "AD_AdsPerDay_HC", "AD_WaitingDurationSeconds_SC", "AD_StartDelaySeconds_HC"})
        EXPECT_EQ(told(key), 1) << key;
}

TEST_F(AdOffers, AnIntervalIsDrawnFromItsLowEndToJustBelowItsHighEnd) {
    Start(R"({"id": "AD_IntervalSeconds_SC", "value": "[60, 120]"}, {"id": "AD_IntervalSeconds_HC", "value": "[45, 45]"})");
    std::set<int> drawn;
    // 60 values are possible. With an even draw, 2000 tries miss a given one with a chance of
    // about (59/60)^2000, far below one in a billion, so both ends can be checked exactly.
    for (int i = 0; i < 2000; ++i) drawn.insert(Get::Service<CurrencyAdsServiceSc>()->TimeBetweenOffers());
    EXPECT_EQ(*drawn.begin(), 60);
    EXPECT_EQ(*drawn.rbegin(), 119);
    EXPECT_GT(drawn.size(), 30u);
    // An empty range gives its low end rather than nothing.
    EXPECT_EQ(Get::Service<CurrencyAdsServiceHc>()->TimeBetweenOffers(), 45);
}

TEST_F(AdOffers, NothingIsPlannedWithoutALocationAndUnloadingDropsTheTimersWithoutAWithdrawal) {
    Start();
    Tick(30);
    EXPECT_TRUE(record.empty());

    Load();
    Tick(6);  // The coin offer stands since second 35.
    // Loaded at second 30, plus the coin start delay of 5.
    ASSERT_EQ(record, (Strings{"35 make Soft"}));
    auto* soft = Get::Service<CurrencyAdsServiceSc>();
    ASSERT_TRUE(soft->HideOfferTime().IsSet());

    // Unloading clears both timers of each service, and the record gains no "stop" line although
    // the coin offer was standing.
    loader->UnloadLocation();
    for (auto* service : std::vector<BaseCurrencyAdsService*>{soft, Get::Service<CurrencyAdsServiceHc>(),
                                                              Get::Service<CurrencyAdsServiceVc>()}) {
        EXPECT_FALSE(service->HideOfferTime().IsSet()) << engine::EnumName(service->CurrencyType());
        EXPECT_FALSE(service->NextOfferTime().IsSet()) << engine::EnumName(service->CurrencyType());
    }
    Tick(100);
    EXPECT_EQ(record, (Strings{"35 make Soft"}));

    // The next load plans afresh from the start delays.
    Load();
    // 30 + 6 + 100 = 136 seconds have passed at the second load, so the coin offer comes at 141.
    Tick(5);
    EXPECT_EQ(record, (Strings{"35 make Soft", "141 make Soft"}));
}

TEST_F(AdOffers, TheStartTutorialKeepsTheNextOfferTenSecondsAheadUntilTheStartModuleEnds) {
    Start();
    // With no module completed, the start tutorial counts as still running when the location
    // loads.
    Progress().CompletedTutorModules.clear();
    Load();
    Tick(50);
    EXPECT_TRUE(record.empty());
    // At second 50 the next offer stands at 50 + 10 = 60. It moves ahead with the clock and is not
    // reached while the tutorial lasts.
    EXPECT_EQ(Get::Service<CurrencyAdsServiceSc>()->NextOfferTime().Time(), TimeSpan::FromWholeSeconds(60));

    // Another module ending, or the start module handing over to another, changes nothing.
    EventTutorialModuleChanged other;
    other.PrevModuleId = "Research";
    Publish(other);
    EventTutorialModuleChanged handedOver;
    handedOver.PrevModuleId = "Intro";
    handedOver.CurrentModuleId = "Research";
    Publish(handedOver);
    EXPECT_EQ(Get::Service<CurrencyAdsServiceSc>()->NextOfferTime().Time(), TimeSpan::FromWholeSeconds(60));

    // The module is stored as completed before the event goes out, so a handler that reads the
    // progress already finds it there. The event names no following module, unlike the handover
    // above.
    Progress().CompletedTutorModules.push_back("Intro");
    EventTutorialModuleChanged finished;
    finished.PrevModuleId = "Intro";
    Publish(finished);
    Tick(5);
    // The coin start delay counts from the end of the tutorial: 50 + 5 = 55, earlier than the 60
    // planned before.
    EXPECT_EQ(Of(record, "Soft"), (Strings{"55 make Soft"}));
}

TEST_F(AdOffers, AnOpenWindowHoldsAStandingOfferUntilItsLastHolderLetsGo) {
    Start();
    Load();
    Tick(5);  // The coin offer stands, to be withdrawn at 8.
    // Only the addresses of these two matter: they tell the holders apart, and their equal values
    // play no part.
    const int window = 0;
    const int tooltip = 0;
    EventRequestOfferHideBlock hold;
    hold.BlockSource = &window;
    hold.IsBlocked = true;
    PublishOnView(hold);
    hold.BlockSource = &tooltip;
    PublishOnView(hold);
    // The volunteer service is asked although the coin offer is the one standing: the hold applies
    // across currencies.
    EXPECT_TRUE(Get::Service<CurrencyAdsServiceVc>()->IsOfferHidingBlocked());

    Tick(20);
    EXPECT_EQ(Of(record, "Soft"), (Strings{"5 make Soft"}));

    // IsBlocked keeps its default here, which makes the event a release. Letting go of one holder
    // is not enough while the other remains.
    EventRequestOfferHideBlock release;
    release.BlockSource = &window;
    PublishOnView(release);
    Tick(1);
    EXPECT_EQ(Of(record, "Soft"), (Strings{"5 make Soft"}));

    release.BlockSource = &tooltip;
    PublishOnView(release);
    Tick(1);
    // Both due timers fire at the first free tick: the gem offer comes late and at once.
    EXPECT_TRUE(Has(record, "27 stop Soft"));
    EXPECT_TRUE(Has(record, "27 make Hard"));
}

TEST_F(AdOffers, SkippingOrWatchingWithdrawsOnlyTheOfferOfItsCurrency) {
    // The first entry of a key counts: these longer waits go before the quick timings.
    Start(R"({"id": "AD_WaitingDurationSeconds_SC", "value": "30"}, {"id": "AD_WaitingDurationSeconds_HC", "value": "30"},
             {"id": "AD_WaitingDurationSeconds_VC", "value": "30"},)" + std::string(kQuickTimings));
    Load();
    // The offers came at 5, 7 and 9, and with waits of 30 seconds none is withdrawn before second
    // 35.
    Tick(9);  // All three stand.

    EventAdSkippedByUser skipped;
    skipped.CurrencyType = CurrencyType::Hard;
    PublishOnView(skipped);
    EXPECT_EQ(record.back(), "9 stop Hard");

    // The VIP campaign reports its use in coins: the coin offer goes, the volunteer one stays.
    EventAdsOfferUsed campaign;
    campaign.AdsOfferType = AdsOfferType::VipCampaign;
    campaign.CurrencyType = CurrencyType::Soft;
    Publish(campaign);
    EXPECT_EQ(record.back(), "9 stop Soft");
    // A used offer starts its interval at the moment of use: 9 + 20 = 29.
    EXPECT_EQ(Get::Service<CurrencyAdsServiceSc>()->NextOfferTime().Time(), TimeSpan::FromWholeSeconds(29));
    EXPECT_TRUE(Get::Service<CurrencyAdsServiceVc>()->HideOfferTime().IsSet());
    // Not counted as a gem video.
    EXPECT_EQ(Progress().AdsShownTodayHC, 0);
}

TEST_F(AdOffers, ThreeGemVideosADayLetAFourthOfferThroughAndThenNoMore) {
    Start();
    Load();
    int watchedGems = 0;
    for (int second = 0; second < 1000; ++second) {
        Tick(1);
        // Now() is the second just played, so the video is requested in the same second in which
        // the gem offer appears.
        if (!Has(record, std::to_string(Now()) + " make Hard")) continue;
        RequestVideo(CurrencyType::Hard);
        ++watchedGems;
    }
    // The count reaches 3 with the third video and one more offer still comes. This differs from a
    // count of 3 found at load, which plans nothing.
    EXPECT_EQ(watchedGems, 4);
    EXPECT_EQ(Progress().AdsShownTodayHC, 4);
    const std::int64_t lastWatch = Progress().ActionEventUnixTime["LastHcAdWatchKey"];
    // The wall clock does not follow Tick: hundreds of played seconds lie between the last watch
    // and this check, yet the two moments may differ by 5 at most.
    EXPECT_LE(std::abs(lastWatch - DateTimeUtils::GetCurrentTime()), 5);
    EXPECT_FALSE(Get::Service<CurrencyAdsServiceHc>()->NextOfferTime().IsSet());
}

TEST_F(AdOffers, TheGemCountStartsAgainAtTheFirstStartADayAfterTheLastWatch) {
    Start();
    struct Case {
        const char* Name;
        std::int64_t SecondsSinceLastWatch;
        bool HasMoment;
        std::int32_t ExpectedCount;
    };
    // The minute on either side of 86 400 seconds keeps the time the test itself takes from
    // deciding a case.
    const Case cases[] = {
        {"a day and a minute ago", 86'400 + 60, true, 0},
        {"just under a day ago", 86'400 - 60, true, 3},
        {"never watched", 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto progress = Get::Service<ProgressStorageService>()->ProgressData();
        progress->AdsShownTodayHC = 3;
        // The cases write to the same progress object, so the moment left by the case before must
        // go; otherwise "never watched" would find one.
        progress->ActionEventUnixTime.erase("LastHcAdWatchKey");
        if (c.HasMoment)
            progress->ActionEventUnixTime["LastHcAdWatchKey"] = DateTimeUtils::GetCurrentTime() - c.SecondsSinceLastWatch;
        EventProgressLoaded loaded;
        loaded.Progress = progress;
        // Announcing loaded progress is what triggers the check of the count, so each case stands
        // for a new start of the game.
        Publish(loaded);
        EXPECT_EQ(progress->AdsShownTodayHC, c.ExpectedCount);
    }
}

TEST_F(AdOffers, AUsedUpGemCountPlansNothingOnLoadAndItsResetBringsTheStartDelayBack) {
    Start();
    Progress().AdsShownTodayHC = 3;
    Load();
    Tick(100);
    EXPECT_TRUE(Of(record, "Hard").empty());

    // The count goes back to 0 while playing (a new period): the next tick plans the start delay.
    Progress().AdsShownTodayHC = 0;
    Tick(1);
    Tick(7);
    // The tick to 101 notices the reset and plans the gem start delay of 7 from there: 101 + 7 =
    // 108.
    EXPECT_EQ(Of(record, "Hard"), (Strings{"108 make Hard"}));
}

}  // namespace
}  // namespace ad_offers_test
