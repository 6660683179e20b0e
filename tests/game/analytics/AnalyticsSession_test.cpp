#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/analytics/AnalyticsRun.h"
#include "game/framework/time/DateTimeUtils.h"

namespace {

using Titles = std::vector<std::string>;

class AnalyticsSession : public analytics_support::AnalyticsRun {
protected:
    void SetUp() override { GiveConsent(); }
};

TEST_F(AnalyticsSession, AShortAbsenceContinuesTheSessionALongOneOrARelaunchEndsIt) {
    // A first launch on a device has no stored end: only a start.
    Launch();
    EXPECT_EQ(TakeTitles(), Titles{"Session_Start"});
    EXPECT_EQ(Stats().SessionCount, 0);
    EXPECT_FALSE(Stats().SessionEvent);

    sim.Clock->Advance(60);
    Away(120);
    EXPECT_EQ(TakeTitles(), Titles{});
    EXPECT_EQ(Stats().SessionCount, 0);
    ASSERT_TRUE(Stats().SessionEvent);
    EXPECT_NEAR(Stats().SessionEvent->SessionDuration, 60, 1);

    // Away again for four minutes: the session ends with the length measured at this pause.
    sim.Clock->Advance(30);
    Away(240);
    EXPECT_EQ(TakeTitles(), (Titles{"Session_End", "Session_Start"}));
    EXPECT_EQ(Stats().SessionCount, 1);
    EXPECT_FALSE(Stats().SessionEvent);
    EXPECT_NEAR(Stats().TotalPlayedTime, 210, 1);

    // A quit stores the end and the next launch sends it, however soon it comes.
    sim.Clock->Advance(50);
    Locator().OnApplicationQuit();
    sim.Clock->Advance(10);
    Launch();
    EXPECT_EQ(TakeTitles(), (Titles{"Session_End", "Session_Start"}));
    EXPECT_EQ(Stats().SessionCount, 2);
    EXPECT_NEAR(Stats().TotalPlayedTime, 260, 1);
    EXPECT_FALSE(Stats().SessionEvent);
}

TEST_F(AnalyticsSession, EverySessionStartReportsTheDaysSinceRegistration) {
    struct Case {
        double daysAgo;
        std::vector<std::string> attributed;
    };
    const Case cases[] = {
        {0.5, {"retention {RetentionDay=0}", "retention_day_0 {}"}},
        {3.9, {"retention {RetentionDay=3}", "retention_day_3 {}"}},
        {8.0, {"retention {RetentionDay=8}"}},
        {14.2, {"retention {RetentionDay=14}", "retention_day_14 {}"}},
    };
    Launch();
    EXPECT_EQ(Attributed, (std::vector<std::string>{"retention {RetentionDay=0}", "retention_day_0 {}"}));
    for (const Case& c : cases) {
        Progress().ActionEventUnixTime["RegistrationDay"] =
            Tessarn::DateTimeUtils::GetCurrentTime() - static_cast<std::int64_t>(c.daysAgo * 86400);
        Attributed.clear();
        Away(240);
        EXPECT_EQ(Attributed, c.attributed) << c.daysAgo << " days";
    }
    // A continued session is no new start.
    Attributed.clear();
    Away(60);
    EXPECT_TRUE(Attributed.empty());
}

TEST_F(AnalyticsSession, NothingReachesAnOutletBeforeConsent) {
    sim.Device.Prefs->DeleteKey(Tessarn::GDPRService::GDPR_Key);
    Start();
    // The start is held: no events yet, and neither a launch nor a pause sends anything.
    EXPECT_FALSE(Analytics().Events);
    Analytics().SwitchSession(false, true);
    Away(600);
    Locator().Get<Tessarn::FirebaseService>()->SendEvent({.Title = "Probe", .Data = {}});
    EXPECT_TRUE(Sent.empty());
    EXPECT_TRUE(Attributed.empty());

    Locator().Get<Tessarn::GDPRService>()->Accept();
    Analytics().SwitchSession(false, true);
    EXPECT_EQ(TakeTitles(), Titles{"Session_Start"});
    EXPECT_FALSE(Attributed.empty());
}

}  // namespace
