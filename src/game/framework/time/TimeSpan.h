/*
 * Holds a duration as one signed 64-bit tick count, from which all totals, components and
 * comparisons are computed. The factories taking fractional units convert to milliseconds and
 * share FromMilliseconds, so its rounding and limits apply to them all. Whole-second and raw-tick
 * construction and the arithmetic work on ticks directly, without those limits.
 */
#pragma once
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace Tessarn {

/// A signed span of 100-nanosecond ticks. A span made from fractional seconds (minutes, hours,
/// days) is taken to the nearest whole millisecond and saturates instead of overflowing.
struct TimeSpan {
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t Ticks = 0;

    static TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan{ticks}; }
    static TimeSpan FromMilliseconds(double ms) {
        // NaN becomes a zero span, since converting it to an integer is undefined.
        if (std::isnan(ms)) return {};
        double rounded = std::round(ms);
        // The largest millisecond count whose ticks still fit, 922,337,203,685,477. It is below
        // 2^53 and so exact as a double; anything smaller can be multiplied without overflow.
        constexpr double kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
        if (rounded >= kMax) return TimeSpan{std::numeric_limits<std::int64_t>::max()};
        if (rounded <= -kMax) return TimeSpan{std::numeric_limits<std::int64_t>::min()};
        return TimeSpan{static_cast<std::int64_t>(rounded) * TicksPerMillisecond};
    }
    // 0.25 s becomes 250 ms, or 2,500,000 ticks; 0.0004 s becomes zero.
    static TimeSpan FromSeconds(double s) { return FromMilliseconds(s * 1000.0); }
    static TimeSpan FromMinutes(double m) { return FromMilliseconds(m * 60'000.0); }
    static TimeSpan FromHours(double h) { return FromMilliseconds(h * 3'600'000.0); }
    static TimeSpan FromDays(double d) { return FromMilliseconds(d * 86'400'000.0); }
    // Exact, with no rounding through a double; the product must fit in 64 bits.
    static TimeSpan FromWholeSeconds(std::int64_t s) { return TimeSpan{s * TicksPerSecond}; }

    double TotalDays() const { return static_cast<double>(Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }

    /// Components, negative for a negative span.
    std::int32_t Days() const { return static_cast<std::int32_t>(Ticks / TicksPerDay); }
    // The remainder after whole days: 26 hours give Days 1 and Hours 2, and minus 90 minutes give
    // Hours -1 and Minutes -30.
    std::int32_t Hours() const { return static_cast<std::int32_t>((Ticks / TicksPerHour) % 24); }
    std::int32_t Minutes() const { return static_cast<std::int32_t>((Ticks / TicksPerMinute) % 60); }
    std::int32_t Seconds() const { return static_cast<std::int32_t>((Ticks / TicksPerSecond) % 60); }

    TimeSpan operator+(TimeSpan o) const { return TimeSpan{Ticks + o.Ticks}; }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan{Ticks - o.Ticks}; }
    TimeSpan& operator+=(TimeSpan o) { Ticks += o.Ticks; return *this; }
    // Orders spans by Ticks and supplies equality as well.
    auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace Tessarn
