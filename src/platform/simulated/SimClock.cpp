/*
 * Derives its running times from one nanosecond counter that never goes back, added to separate
 * start values for wall time and uptime. Setting either time shifts its start value and leaves the
 * counter alone.
 */
#include "platform/simulated/SimClock.h"

#include <cmath>
#include <limits>

namespace platform::simulated {

SimClock::SimClock(std::int64_t utcNowMs) : _utcAtStartMs(utcNowMs) {}

std::int64_t SimClock::ElapsedMs() const { return _elapsedNs / 1000000; }

std::int64_t SimClock::UtcNowMs() const { return _utcAtStartMs + ElapsedMs(); }

std::int32_t SimClock::LocalOffsetSeconds() const { return _localOffsetSeconds; }

std::uint32_t SimClock::UptimeMs() const {
    // The counter wraps as the real 32-bit one does.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(_uptimeAtStartMs) +
                                      static_cast<std::uint64_t>(ElapsedMs()));
}

double SimClock::MonotonicSeconds() const { return static_cast<double>(_elapsedNs) / 1e9; }

void SimClock::SleepUntil(double monotonicSeconds) { Advance(monotonicSeconds - MonotonicSeconds()); }

void SimClock::Advance(double seconds) {
    // The negated test also refuses NaN, which a plain check for zero or less would let through.
    if (!(seconds > 0)) return;
    // Nanoseconds in 64 bits last some 290 years; a script that asks for more stops the clock there.
    constexpr auto limit = std::numeric_limits<std::int64_t>::max();
    // The cap keeps the value inside the 64-bit range, where llround is defined.
    double step = std::fmin(seconds * 1e9, 9.2e18);
    auto nanoseconds = static_cast<std::int64_t>(std::llround(step));
    // Compares with the room left, since adding first could overflow.
    _elapsedNs = nanoseconds > limit - _elapsedNs ? limit : _elapsedNs + nanoseconds;
}

void SimClock::SetUtcMs(std::int64_t utcMs) { _utcAtStartMs = utcMs - ElapsedMs(); }

void SimClock::SetLocalOffsetSeconds(std::int32_t seconds) { _localOffsetSeconds = seconds; }

void SimClock::SetUptimeMs(std::uint32_t uptimeMs) {
    // With 5000 ms elapsed, setting 1000 stores 4294963296, and UptimeMs wraps back to 1000.
    _uptimeAtStartMs = static_cast<std::uint32_t>(uptimeMs - static_cast<std::uint32_t>(ElapsedMs()));
}

}  // namespace platform::simulated
