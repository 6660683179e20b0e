#pragma once
#include <cstdint>

namespace engine {

/// The frame clock. Scaled values follow the time scale (0 freezes them); unscaled ones follow
/// the monotonic clock.
struct Time {
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    double SinceStart = 0;          // scaled seconds
    double UnscaledSinceStart = 0;  // real seconds
    float TimeScale = 1;
    float FixedDeltaTime = 0.02f;
    /// Longest frame step that is simulated; a longer gap (a breakpoint, a stall) is cut to this.
    float MaxDeltaTime = 0.25f;
    /// Frames per second the main loop's limiter aims at; 0 or less leaves the loop's default.
    int TargetFrameRate = 0;
    std::int64_t FrameCount = 0;
};

}  // namespace engine
