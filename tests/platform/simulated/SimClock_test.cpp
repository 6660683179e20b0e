#include "platform/simulated/SimClock.h"

#include <gtest/gtest.h>

#include <limits>

using platform::simulated::SimClock;

TEST(SimClock, StepsMoveEveryClockTogether) {
    SimClock clock(1893488400000);
    for (int i = 0; i < 60 * 60; ++i) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.UtcNowMs(), 1893488400000 + 60000);
    // Steps are kept in whole nanoseconds: 1/60 s rounds by a third of one.
    EXPECT_NEAR(clock.MonotonicSeconds(), 60.0, 1e-5);
    EXPECT_EQ(clock.UptimeMs(), 60000u);

    // Moving the device's clock back moves neither the uptime nor the monotonic clock.
    clock.SetUtcMs(1000);
    clock.Advance(0.5);
    EXPECT_EQ(clock.UtcNowMs(), 1500);
    EXPECT_EQ(clock.UptimeMs(), 60500u);
    EXPECT_NEAR(clock.MonotonicSeconds(), 60.5, 1e-5);

    for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), 0.0}) clock.Advance(bad);
    clock.SleepUntil(10.0);
    EXPECT_EQ(clock.UtcNowMs(), 1500);
    clock.SleepUntil(61.0);
    EXPECT_EQ(clock.UtcNowMs(), 2000);
}

TEST(SimClock, UptimeWrapsLikeTheDevicesCounter) {
    SimClock clock(0);
    clock.SetUptimeMs(std::numeric_limits<std::uint32_t>::max() - 499);
    clock.Advance(0.25);
    EXPECT_EQ(clock.UptimeMs(), std::numeric_limits<std::uint32_t>::max() - 249);
    clock.Advance(1.0);
    EXPECT_EQ(clock.UptimeMs(), 750u);
    EXPECT_EQ(clock.UtcNowMs(), 1250);

    clock.Advance(50.0 * 24 * 3600);  // past two wraps
    EXPECT_EQ(clock.UptimeMs(), static_cast<std::uint32_t>(750ull + 50ull * 24 * 3600 * 1000));

    // Absurd steps stop the clock at its end instead of overflowing it.
    for (int i = 0; i < 3; ++i) clock.Advance(1e300);
    EXPECT_GT(clock.MonotonicSeconds(), 9e9);
    std::int64_t stopped = clock.UtcNowMs();
    clock.Advance(1);
    EXPECT_EQ(clock.UtcNowMs(), stopped);
}
