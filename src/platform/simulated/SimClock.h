#pragma once
#include <cstdint>

#include "platform/Clock.h"

namespace platform::simulated {

/// A virtual clock that moves only when told: the driver or a test steps it. Time is kept in
/// whole nanoseconds so that many small steps do not drift.
class SimClock : public Clock {
public:
    explicit SimClock(std::int64_t utcNowMs);

    std::int64_t UtcNowMs() const override;
    std::int32_t LocalOffsetSeconds() const override;
    std::uint32_t UptimeMs() const override;
    double MonotonicSeconds() const override;
    /// Advances to the requested time at once; an earlier time leaves the clock as it is.
    void SleepUntil(double monotonicSeconds) override;

    /// Moves every clock forward; a negative or non-finite step is ignored.
    void Advance(double seconds);
    /// Sets the wall clock, as a player moving the device's clock would; uptime and the monotonic
    /// clock keep running from where they are.
    void SetUtcMs(std::int64_t utcMs);
    void SetLocalOffsetSeconds(std::int32_t seconds);
    /// Sets the uptime counter, to try its wrap (or a reboot, by moving it back).
    void SetUptimeMs(std::uint32_t uptimeMs);

private:
    std::int64_t ElapsedMs() const;

    std::int64_t _elapsedNs = 0;
    std::int64_t _utcAtStartMs;
    std::uint32_t _uptimeAtStartMs = 0;
    std::int32_t _localOffsetSeconds = 0;
};

}  // namespace platform::simulated
