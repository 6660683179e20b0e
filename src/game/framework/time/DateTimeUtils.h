#pragma once
#include <cstdint>
#include <string_view>

#include "game/framework/time/DateTime.h"

namespace Tessarn {

enum class TimeOfDay : std::int32_t { Day = 0, Night = 1, Morning = 2, Evening = 3 };

/// Conversions between moments and Unix time (the system's form of a moment) and a few calendar
/// questions. The device clock read here is the one the player can move; rewards read the
/// trusted clock instead.
struct DateTimeUtils {
    static constexpr DateTime UnixStartDate{DateTime::kUnixEpochTicks};

    /// Device UTC now in whole Unix seconds (saturated to 32 bits).
    static std::int32_t GetCurrentTime();
    static DateTime GetCurrentDateTime();
    static std::int64_t GetCurrentTimeInMs();
    static double GetCurrentTimeDouble();
    static DateTime UnixTimeToDateTime(std::int64_t unixTime) { return DateTime::FromUnixSeconds(unixTime); }
    static DateTime UnixTimeMsToDateTime(std::int64_t unixTimeMs) { return DateTime::FromUnixMs(unixTimeMs); }
    /// Whole seconds since 1970, truncated toward zero (saturated to 32 bits).
    static std::int32_t DateTimeToUnixTime(DateTime dateTime);
    /// By the hour of the device's local time: Night 0-5, Morning 6-11, Day 12-17, Evening 18-23.
    static bool IsTimeOfDay(TimeOfDay timeOfDay);
    /// A number written as yyyymmdd, at midnight; 0 gives 1970-01-01. A date that does not exist
    /// is logged and gives 1970-01-01 too.
    static DateTime ParseIntDate(std::int32_t date);
    /// Exactly "yyyy-MM-dd" as Unix seconds of that midnight; 0 when it does not parse.
    static std::int32_t ParseDateString(std::string_view value);
    /// Midnight of the last `startOfWeek` (Sunday 0 to Saturday 6) on or before `dt`.
    static DateTime StartOfWeek(DateTime dt, int startOfWeek);
    /// The 1-based week of a rotation of `rotationLength` weeks that began at `startRotationDate`.
    static std::int32_t GetWeekRotationNumber(DateTime dt, DateTime startRotationDate, std::int32_t rotationLength);
};

}  // namespace Tessarn
