/*
 * Checks two services that write the same TimeScale of the application clock. GameSpeedService
 * writes the product of its two factors, and EngineTimeService writes 0 while someone holds a
 * pause and 1 when the last one lets go. Neither takes the other into account, so the latest write
 * wins.
 */
#include "game/framework/time/GameSpeedService.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Application.h"
#include "game/framework/time/EngineTimeService.h"
#include "platform/Platform.h"

using namespace Tessarn;

namespace {

class GameSpeed : public testing::Test {
protected:
    float TimeScale() const { return app.Clock().TimeScale; }

    platform::Platform device;
    engine::Application app{device};
    GameSpeedService speed;
    EngineTimeService pause;
};

}  // namespace

TEST_F(GameSpeed, FactorsAreClampedAndMultiplied) {
    speed.SetServiceSpeedFactor(0.5f);
    // 12 is cut to the upper limit of 10, and 10 * 0.5 gives the scale of 5.
    speed.SetTimeFactor(12);
    EXPECT_FLOAT_EQ(speed.TimeFactor(), 10);
    EXPECT_FLOAT_EQ(TimeScale(), 5);
    speed.SetTimeFactor(-1);
    EXPECT_FLOAT_EQ(speed.TimeFactor(), 0);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    // Values that are not finite are ignored rather than clamped: infinity leaves the factor at 0
    // instead of raising it to 10.
    speed.SetTimeFactor(std::numeric_limits<float>::quiet_NaN());
    speed.SetTimeFactor(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(speed.TimeFactor(), 0);
}

TEST_F(GameSpeed, ReleasingTheLastPauseSetsNormalSpeed) {
    speed.SetTimeFactor(3);
    int video = 0;
    int social = 0;
    pause.TogglePause(true, &video);
    // Holders are a set keyed by address, so one release undoes both calls for video; social still
    // keeps the pause.
    pause.TogglePause(true, &video);
    pause.TogglePause(true, &social);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    pause.TogglePause(false, &video);
    EXPECT_FLOAT_EQ(TimeScale(), 0);
    pause.TogglePause(false, &social);
    // The scale returns to 1, not to the factor of 3 that is still stored.
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    EXPECT_FLOAT_EQ(speed.TimeFactor(), 3);

    speed.SetTimeFactor(3);  // equal: nothing
    EXPECT_FLOAT_EQ(TimeScale(), 1);
    pause.TogglePause(true, &video);
    speed.SetTimeFactor(2);  // a factor set during a pause changes the time scale at once
    EXPECT_FLOAT_EQ(TimeScale(), 2);

    pause.TogglePause(false, &video);
    pause.TogglePause(false, &social);  // not registered, and none is left
    EXPECT_FLOAT_EQ(TimeScale(), 1);
}
