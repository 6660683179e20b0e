#pragma once
#include <cstdint>

namespace platform {

/// Wall-clock time, uptime and a monotonic clock. Times never pass through a double except
/// the monotonic seconds that drive frames.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since 1970-01-01T00:00:00Z on the device's clock (which the player can move).
    virtual std::int64_t UtcNowMs() const = 0;
    /// Offset of local time from UTC in seconds, for the current moment.
    virtual std::int32_t LocalOffsetSeconds() const = 0;
    /// The system's 32-bit millisecond uptime counter; wraps after about 24.8 days.
    virtual std::uint32_t UptimeMs() const = 0;
    /// Seconds from an arbitrary start; never goes back.
    virtual double MonotonicSeconds() const = 0;
    /// Waits until the monotonic clock reaches the given time (the frame limiter).
    virtual void SleepUntil(double monotonicSeconds) = 0;
};

}  // namespace platform
