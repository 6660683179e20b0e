#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

/// A moment as 100-nanosecond ticks since 0001-01-01 00:00, meant as UTC unless a caller says it
/// holds local time. Kept in 64 bits; never passed through a double.
struct DateTime {
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t Ticks = 0;

    static DateTime FromUnixSeconds(std::int64_t seconds) { return {kUnixEpochTicks + seconds * TimeSpan::TicksPerSecond}; }
    static DateTime FromUnixMs(std::int64_t ms) { return {kUnixEpochTicks + ms * TimeSpan::TicksPerMillisecond}; }
    /// None for a date that does not exist (2024-02-30) or a year outside 1..9999.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// ISO-8601 "yyyy-MM-ddTHH:mm[:ss[.fffffff]]" followed by "Z" or an offset ("+02:00"), given back
    /// as UTC. A text without a zone marker is refused: its moment is unknown.
    static std::optional<DateTime> ParseIsoUtc(std::string_view text);

    /// Whole seconds since 1970, truncated toward zero.
    std::int64_t UnixSeconds() const { return (Ticks - kUnixEpochTicks) / TimeSpan::TicksPerSecond; }
    std::int64_t UnixMilliseconds() const { return (Ticks - kUnixEpochTicks) / TimeSpan::TicksPerMillisecond; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(Ticks / TimeSpan::TicksPerSecond % 60); }
    /// Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    /// 1 for the first of January.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return {Ticks - Ticks % TimeSpan::TicksPerDay}; }
    TimeSpan TimeOfDay() const { return TimeSpan{Ticks % TimeSpan::TicksPerDay}; }

    /// "2024-05-01T10:20:30Z", with the fraction of a second when there is one.
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return {Ticks + span.Ticks}; }
    DateTime operator-(TimeSpan span) const { return {Ticks - span.Ticks}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan{Ticks - other.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Tessarn
