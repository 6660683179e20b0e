/*
 * Feeds made-up clock readings to the frame statistics, so the expected rates and times can be
 * worked out by hand. Start sets the baseline for wall and CPU time, each AddFrame passes running
 * totals rather than differences, and Summary turns what was kept into figures.
 */
#include "engine/core/FrameStats.h"

#include <gtest/gtest.h>

namespace {

using engine::FrameStats;

/// Frames every `spacing` seconds, each costing `cpuPerFrame` of process time, every `drawEvery`-th drawn.
void Frames(FrameStats& stats, int frames, double spacing, double cpuPerFrame, int drawEvery = 1, double start = 0.0) {
    // Counts from 1 because Start already marks time zero. CPU time is a total that grows by
    // cpuPerFrame, while the 0.004 seconds of work belong to each frame alone.
    for (int i = 1; i <= frames; ++i)
        stats.AddFrame(start + i * spacing, i * cpuPerFrame, 0.004, i % drawEvery == 0);
}

TEST(FrameStats, ReportsRateCpuAndCoresOfTheFramesShown) {
    FrameStats stats;
    stats.Start(0.0, 0.0);
    Frames(stats, 120, 1.0 / 60, 0.030, 4);

    const engine::FrameSummary summary = stats.Summary();
    EXPECT_EQ(summary.Frames, 120u);
    EXPECT_EQ(summary.Drawn, 30u);
    EXPECT_NEAR(summary.Seconds, 2.0, 1e-9);
    EXPECT_NEAR(summary.Fps, 60.0, 1e-6);
    EXPECT_NEAR(summary.FrameMs, 1000.0 / 60, 1e-6);
    EXPECT_NEAR(summary.CpuMsPerFrame, 30.0, 1e-6);
    // 30 ms of CPU in every 16.7 ms of wall time: the driver's threads keep 1.8 cores busy.
    EXPECT_NEAR(summary.CoresBusy, 1.8, 1e-6);
    EXPECT_NEAR(summary.DrawnWorkMs, 4.0, 1e-9);
}

TEST(FrameStats, TheNinetyNinthPercentileCatchesTheRareLongFrame) {
    FrameStats stats;
    stats.Start(0.0, 0.0);
    double wall = 0.0;
    for (int i = 0; i < 200; ++i) {
        // Four of the 200 frames take 100 ms. That is 2 percent, enough to reach the 99th
        // percentile, while FrameMs stays at 10 although the mean is 11.8.
        wall += (i % 50 == 49) ? 0.100 : 0.010;
        stats.AddFrame(wall, 0.0, 0.0, true);
    }
    const engine::FrameSummary summary = stats.Summary();
    EXPECT_NEAR(summary.FrameMs, 10.0, 1e-6);
    EXPECT_NEAR(summary.FrameP99Ms, 100.0, 1e-6);
}

TEST(FrameStats, AWindowKeepsOnlyTheRecentFramesAndTheirSpacing) {
    FrameStats stats(1.0);
    stats.Start(0.0, 0.0);
    Frames(stats, 300, 0.01, 0.0);             // three seconds at 100 fps
    Frames(stats, 30, 1.0 / 30, 0.0, 1, 3.0);  // then one at 30 fps

    const engine::FrameSummary summary = stats.Summary();
    // Only the last second, from 3.0 to 4.0, should count. The tolerances allow for one frame more
    // or less at the window's edge.
    EXPECT_NEAR(summary.Fps, 30.0, 1.0);
    EXPECT_NEAR(summary.FrameMs, 1000.0 / 30, 1e-6);
    EXPECT_NEAR(summary.Seconds, 1.0, 0.05);
}

TEST(FrameStats, IsEmptyBeforeAnyFrameAndTheFirstFrameWithoutAStartBeginsTheSpan) {
    FrameStats stats;
    EXPECT_EQ(stats.Summary().Frames, 0u);
    // With no frames the rate is 0, not the result of a division by zero.
    EXPECT_EQ(stats.Summary().Fps, 0.0);

    // Only sets the baseline. The second call then adds one frame of 0.5 seconds with 0.25 of CPU,
    // hence half a core.
    stats.AddFrame(5.0, 1.0, 0.0, true);
    stats.AddFrame(5.5, 1.25, 0.0, true);
    const engine::FrameSummary summary = stats.Summary();
    EXPECT_EQ(summary.Frames, 1u);
    EXPECT_NEAR(summary.CoresBusy, 0.5, 1e-9);
}

TEST(FrameStats, PrintsOneJsonLine) {
    FrameStats stats;
    stats.Start(0.0, 0.0);
    Frames(stats, 60, 1.0 / 60, 0.010);
    const std::string json = stats.Summary().ToJson();
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_NE(json.find(R"("fps":60.0)"), std::string::npos) << json;
    // 10 ms of CPU in each 16.7 ms frame is 0.6 of a core; the match also fixes the key's spelling
    // and the two decimals.
    EXPECT_NE(json.find(R"("coresBusy":0.60)"), std::string::npos) << json;
}

}  // namespace
