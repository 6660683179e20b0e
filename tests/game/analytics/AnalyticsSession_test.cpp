#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/GameStatisticService.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::AnalyticsService;
using Tessarn::GameStatisticService;

const Tessarn::ServiceRegistration kSessionServices[] = {
    {"AnalyticsService", {.Priority = 2000}, &Tessarn::MakeService<AnalyticsService>},
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeService<GameStatisticService>},
};

/// Runs of the game on one device, with time passing between them as the player leaves.
class AnalyticsSession : public ::testing::Test {
protected:
    void Launch() {
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kSessionServices);
        Analytics().SwitchSession(false, true);
    }
    void Away(double seconds) {
        Locator().OnApplicationPause(true);
        sim.Clock->Advance(seconds);
        Locator().OnApplicationPause(false);
    }
    Tessarn::ServiceLocator& Locator() { return *Tessarn::ServiceLocator::Current(); }
    AnalyticsService& Analytics() { return *Locator().Get<AnalyticsService>(); }
    Tessarn::GeneralStatistic& Stats() { return Locator().Get<GameStatisticService>()->GeneralStatistic(); }

    platform::simulated::Simulated sim = platform::simulated::MakeSimulatedPlatform(
        {.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app;
};

TEST_F(AnalyticsSession, AShortAbsenceContinuesTheSessionALongOneOrARelaunchEndsIt) {
    Launch();
    EXPECT_EQ(Stats().SessionCount, 0);
    EXPECT_FALSE(Stats().SessionEvent);

    sim.Clock->Advance(60);
    Away(120);
    EXPECT_EQ(Stats().SessionCount, 0);
    ASSERT_TRUE(Stats().SessionEvent);
    EXPECT_NEAR(Stats().SessionEvent->SessionDuration, 60, 1);

    // Away again for four minutes: the session ends with the length measured at this pause.
    sim.Clock->Advance(30);
    Away(240);
    EXPECT_EQ(Stats().SessionCount, 1);
    EXPECT_FALSE(Stats().SessionEvent);
    EXPECT_NEAR(Stats().TotalPlayedTime, 210, 1);

    // A quit stores the end and the next launch counts it, however soon it comes.
    sim.Clock->Advance(50);
    Locator().OnApplicationQuit();
    sim.Clock->Advance(10);
    Launch();
    EXPECT_EQ(Stats().SessionCount, 2);
    EXPECT_NEAR(Stats().TotalPlayedTime, 260, 1);
    EXPECT_FALSE(Stats().SessionEvent);
}

}  // namespace
