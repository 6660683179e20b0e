#pragma once
#include <chrono>

#include "platform/Clock.h"

namespace platform::desktop {

/// The computer's clocks: the system's wall clock and time zone, and the monotonic clock.
class DesktopClock : public Clock {
public:
    DesktopClock();

    std::int64_t UtcNowMs() const override;
    std::int32_t LocalOffsetSeconds() const override;
    std::uint32_t UptimeMs() const override;
    double MonotonicSeconds() const override;
    void SleepUntil(double monotonicSeconds) override;

private:
    std::chrono::steady_clock::time_point _start;
};

}  // namespace platform::desktop
