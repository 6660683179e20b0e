/*
 * Drives an IdlePacer with a made-up clock, so no test waits for real time. Each simulated frame
 * asks ShouldDraw whether a draw is due and, if it is, tells Drawn whether the picture matched the
 * one before. Two matching draws in a row bring the pacer to rest. After that a draw comes only as
 * a probe, unless Wake, a visible change or a differing picture rouses it.
 */
#include "engine/core/IdlePacer.h"

#include <gtest/gtest.h>

namespace {

using engine::IdlePacer;

constexpr double kFrame = 1.0 / 60;

/// Runs frames from `start` while nothing changes; returns how many were drawn.
int StillFrames(IdlePacer& pacer, double start, int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
        const double now = start + i * kFrame;
        // Drawn must hear only of frames that were really drawn, so a refused frame ends here.
        if (!pacer.ShouldDraw(now, false)) continue;
        pacer.Drawn(now, true);
        ++drawn;
    }
    return drawn;
}

TEST(IdlePacer, AStillPictureIsDrawnOnlyNowAndThen) {
    IdlePacer pacer;
    const int drawn = StillFrames(pacer, 0.0, 600);  // ten seconds

    EXPECT_TRUE(pacer.Idle());
    // Two to settle, then one every probe interval.
    EXPECT_LE(drawn, 2 + static_cast<int>(10.0 / IdlePacer::kProbeSeconds) + 1);
    EXPECT_GE(drawn, 10);
}

TEST(IdlePacer, AMovingPictureIsDrawnEveryFrame) {
    IdlePacer pacer;
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(pacer.ShouldDraw(i * kFrame, false)) << "frame " << i;
        pacer.Drawn(i * kFrame, false);
    }
    EXPECT_FALSE(pacer.Idle());
}

TEST(IdlePacer, InputOrAVisibleChangeDrawsTheVeryNextFrame) {
    struct Case {
        const char* Name;
        bool Input;
        bool Changed;
    };
    for (const Case& c : {Case{"input", true, false}, Case{"interface change", false, true}}) {
        IdlePacer pacer;
        StillFrames(pacer, 0.0, 60);
        ASSERT_TRUE(pacer.Idle()) << c.Name;
        // The 60 still frames end at 59/60 s, so this one falls at 1.0 s, when no probe is due
        // yet.
        const double next = 60 * kFrame;
        ASSERT_FALSE(pacer.ShouldDraw(next, false)) << c.Name;

        if (c.Input) pacer.Wake();
        EXPECT_TRUE(pacer.ShouldDraw(next + kFrame, c.Changed)) << c.Name;
        pacer.Drawn(next + kFrame, false);
        // It stays awake until two drawn frames show the same picture again.
        EXPECT_TRUE(pacer.ShouldDraw(next + 2 * kFrame, false)) << c.Name;
        pacer.Drawn(next + 2 * kFrame, true);
        EXPECT_TRUE(pacer.ShouldDraw(next + 3 * kFrame, false)) << c.Name;
        pacer.Drawn(next + 3 * kFrame, true);
        EXPECT_FALSE(pacer.ShouldDraw(next + 4 * kFrame, false)) << c.Name;
    }
}

TEST(IdlePacer, AProbeThatSeesMovementWakesTheLoop) {
    IdlePacer pacer;
    StillFrames(pacer, 0.0, 60);
    // No draw came later than 59/60 s, so more than a whole interval has passed and a probe must
    // be due.
    const double probe = 1.0 + IdlePacer::kProbeSeconds;
    ASSERT_TRUE(pacer.ShouldDraw(probe, false));
    pacer.Drawn(probe, false);  // a cat started walking
    EXPECT_FALSE(pacer.Idle());
    EXPECT_TRUE(pacer.ShouldDraw(probe + kFrame, false));
}

}  // namespace
