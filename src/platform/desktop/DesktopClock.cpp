/*
 * Reads the time for the game: the system clock gives UTC, the C library's time zone data gives
 * the local offset, and monotonic clocks give uptime and frame pacing. SleepUntil takes its target
 * on the scale of MonotonicSeconds, which counts from this object's construction, so both must be
 * used on the same instance.
 */
#include "platform/desktop/DesktopClock.h"

#include <time.h>

#include <cerrno>
#include <cmath>

namespace platform::desktop {

DesktopClock::DesktopClock() : _start(std::chrono::steady_clock::now()) {}

std::int64_t DesktopClock::UtcNowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t DesktopClock::LocalOffsetSeconds() const {
    time_t now = ::time(nullptr);
    struct tm local {};
    if (!::localtime_r(&now, &local)) return 0;
    return static_cast<std::int32_t>(local.tm_gmtoff);
}

std::uint32_t DesktopClock::UptimeMs() const {
    struct timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u + static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    // The sum is made in 64 bits and then cut to 32, so the result wraps to 0 after 4294967296 ms,
    // about 49.7 days.
    return static_cast<std::uint32_t>(ms);
}

double DesktopClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

void DesktopClock::SleepUntil(double monotonicSeconds) {
    double remaining = monotonicSeconds - MonotonicSeconds();
    // A frame limiter never sleeps for long; a wild target must not hang the game.
    if (!(remaining > 0)) return;
    remaining = std::fmin(remaining, 1.0);
    struct timespec wait {};
    wait.tv_sec = static_cast<time_t>(remaining);
    wait.tv_nsec = static_cast<long>((remaining - static_cast<double>(wait.tv_sec)) * 1e9);
    // A signal can cut the sleep short; the loop then sleeps only what is left, not the whole wait
    // again.
    struct timespec left {};
    while (::nanosleep(&wait, &left) != 0 && errno == EINTR) wait = left;
}

}  // namespace platform::desktop
