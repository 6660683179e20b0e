/*
 * Checks what the two local outlets write to their report files, and the text and record helpers
 * beside them. The fixture starts the services on the simulated device, sends events directly or
 * through the event bus, then reads the files back as JSON, so values are compared rather than
 * their formatting. Lines are expected only once consent is stored or accepted. The tests without
 * the fixture call plain functions with fixed cases and need no application.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/ads/offers/AdOfferEvents.h"
#include "game/analytics/AnalyticsRun.h"
#include "game/analytics/debug/AnalyticsRecords.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressModel.h"
#include "platform/ReportFile.h"

namespace {

using Tessarn::AdjustEventService;
using Tessarn::FirebaseService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// What the local outlets keep in the data folder.
class AnalyticsOutlets : public analytics_support::AnalyticsRun {
protected:
    FirebaseService& Outlet() { return *Locator().Get<FirebaseService>(); }
    AdjustEventService& Attribution() { return *Locator().Get<AdjustEventService>(); }
    // A null file gives an empty list, so an outlet that has no file and one that has written
    // nothing look the same to a test. A line that is not valid JSON makes parse throw, which
    // fails the test.
    static std::vector<nlohmann::json> Lines(const platform::ReportFile* file) {
        std::vector<nlohmann::json> lines;
        if (file)
            for (const auto& line : file->LastLines(1000)) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    /// The attribution events' roles, in the order written.
    std::vector<std::string> Roles() {
        std::vector<std::string> roles;
        for (const auto& line : Lines(Attribution().File()))
            if (line.contains("event")) roles.push_back(line["event"]);
        return roles;
    }
    // The counter is set before the event is published and holds the videos counted before this
    // one: Watched(9) stands for the tenth video and yields "video_watched_10".
    void Watched(std::int32_t counter) {
        Stats().RewardedVideoCounter = counter;
        Tessarn::EventBuses::Current().Service.Publish(Tessarn::EventRWWatched{.RWPlace = Tessarn::AdsOfferType::VipCampaign});
    }
    static void SetAdsOffOwned(bool owned) {
        auto list = engine::MakeShared<std::vector<Tessarn::ManagerOfferType>>();
        if (owned) list->push_back(Tessarn::ManagerOfferType::AdsOff);
        Tessarn::Get::ViewVars().ActiveManagerOffers.SetValue(list);
    }
    // The base fixture destroys the app in its destructor, which runs after TearDown, so the app
    // is still there to reset the offers. A test that never started one has nothing to undo.
    void TearDown() override {
        if (app) SetAdsOffOwned(false);
    }
};

TEST_F(AnalyticsOutlets, WriteTypedLinesOnlyAfterConsentWhileEnabledAndNeverAnIdentifier) {
    Start();
    // One value of each kind the test covers. 0.5 is exact in binary, so the float can be compared
    // for equality after its trip through JSON.
    const Tessarn::AnalyticsEventData probe{
        .Title = "Probe", .Data = {{"Count", std::int32_t{3}}, {"Share", 0.5f}, {"Name", std::string("x")}}};
    Outlet().SendEvent(probe);
    Analytics().SwitchSession(false, true);
    EXPECT_TRUE(Lines(Outlet().File()).empty()) << "nothing before consent";
    EXPECT_TRUE(Lines(Attribution().File()).empty());

    Locator().Get<Tessarn::GDPRService>()->Accept();
    Progress().UserID = std::string("player-7f3a");
    Outlet().UpdateUserProperty();
    Outlet().SendEvent(probe);
    Analytics().SwitchSession(false, true);
    const auto lines = Lines(Outlet().File());
    ASSERT_FALSE(lines.empty());
    // Counted from the end, because the user properties may have put lines ahead of the two
    // events.
    EXPECT_EQ(lines[lines.size() - 2], nlohmann::json::parse(R"({"event":"Probe","params":{"Count":3,"Share":0.5,"Name":"x"}})"));
    EXPECT_EQ(lines.back()["event"], "Session_Start");
    EXPECT_EQ(Outlet().EventsWritten(), 2) << "user properties are no events";
    for (const auto* file : {Outlet().File(), Attribution().File()})
        for (const auto& line : file->LastLines(1000)) EXPECT_THAT(line, Not(HasSubstr("player-7f3a")));
    // A first session falls on registration day 0, so the general event and the event of that day
    // are both written.
    EXPECT_THAT(Roles(), ElementsAre("retention", "retention_day_0"));

    Locator().Get<Tessarn::GDPRService>()->DisableAnalytics();
    Outlet().SendEvent(probe);
    EXPECT_EQ(Outlet().EventsWritten(), 2) << "analytics switched off keeps nothing";
}

TEST(AnalyticsOutletTexts, AreCutOnCodePoints) {
    struct Case {
        std::string text;
        std::string kept;
    };
    const std::string e = "\xC3\xA9";             // é, two bytes
    const std::string paw = "\xF0\x9F\x90\xBE";   // a paw print, four bytes
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // The limit counts code points, not bytes: 99 two-byte letters (198 bytes) stay whole, and "a"
    // with 99 paws is 100 code points, so one whole paw is dropped and 99 remain.
    const Case cases[] = {
        {std::string(99, 'a'), std::string(99, 'a')},
        {std::string(100, 'a'), std::string(99, 'a')},
        {times(e, 99), times(e, 99)},
        {times(e, 120), times(e, 99)},
        {"a" + times(paw, 99), "a" + times(paw, 98)},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FirebaseService::CutText(c.text, FirebaseService::kMaxTextLength), c.kept);
}

TEST(AttributionPlayTime, MilestonesPassInOrderAndOnlyOnce) {
    struct Case {
        std::int32_t last;
        double minutes;
        std::vector<std::int32_t> passed;
    };
    // The last milestone reported is excluded and the ones the minutes have reached are returned
    // in order: 15 then 31 minutes gives 30 alone. A last value that is no milestone, such as 7,
    // gives nothing even at 50 minutes.
    const Case cases[] = {
        {0, 4.9, {}},  {0, 5.1, {5}}, {0, 12, {5, 10}}, {10, 12, {}}, {15, 31, {30}},
        {0, 61, {5, 10, 15, 30, 45, 60}}, {60, 500, {}}, {7, 50, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdjustEventService::PassedPlayTimeMilestones(c.last, c.minutes), c.passed)
            << c.last << " then " << c.minutes << " minutes";
}

TEST_F(AnalyticsOutlets, WatchedVideosReachAttributionWithTheirMilestonesUnlessAdFree) {
    GiveConsent();
    Start();
    Watched(0);
    Watched(8);
    Watched(9);
    EXPECT_THAT(Roles(), ElementsAre("video_watched", "video_watched_1", "video_watched", "video_watched",
                                     "video_watched_10"));
    // The callback carries the count before this video, as a string, while the role of the same
    // video already ends in 1.
    EXPECT_EQ(Lines(Attribution().File())[0]["callback"]["RVCount"], "0");

    // Both ways in are tried, the bus event and the direct call, and the five roles from before
    // must stay the only ones.
    SetAdsOffOwned(true);
    Watched(14);
    Attribution().OnRWFired();
    EXPECT_EQ(Roles().size(), 5u) << "an ad-free player reports no videos";
}

TEST(AnalyticsDebugRecords, AreTheTitleAndTheFlattenedValuesOfALine) {
    Tessarn::AnalyticsEventData record;
    ASSERT_TRUE(Tessarn::ParseAnalyticsRecord(R"({"event":"retention","token":"","callback":{"RetentionDay":"3"}})",
                                              "Attribution", record));
    EXPECT_EQ(record.Title, "Attribution: retention");
    // The empty token still counts as a value. The nested object adds its key with a dot, which
    // makes the second entry.
    ASSERT_EQ(record.Data.size(), 2u);
    EXPECT_EQ(record.Data[1].first, "callback.RetentionDay");
    EXPECT_FALSE(Tessarn::ParseAnalyticsRecord("not json", {}, record));
    // Valid JSON is not enough: an array at the top level is refused like broken text.
    EXPECT_FALSE(Tessarn::ParseAnalyticsRecord("[1,2]", {}, record));
}

}  // namespace
