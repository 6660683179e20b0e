/*
 * Reads the device clock and answers calendar questions by way of DateTime. The current-time calls
 * all start from the clock's UTC milliseconds, and the 32-bit results pass through Saturate32. The
 * two date parsers leave the check that a date exists to DateTime::FromCivil and fall back to the
 * start of 1970.
 */
#include "game/framework/time/DateTimeUtils.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/utils/NumberConversion.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

const platform::Clock& DeviceClock() { return *engine::Application::Current().Device().Time; }

// Moments past the 32-bit range, which ends in January 2038, stick at the limit instead of
// wrapping to a negative time.
std::int32_t Saturate32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t DateTimeUtils::GetCurrentTime() { return DateTimeToUnixTime(GetCurrentDateTime()); }
DateTime DateTimeUtils::GetCurrentDateTime() { return DateTime::FromUnixMs(DeviceClock().UtcNowMs()); }
std::int64_t DateTimeUtils::GetCurrentTimeInMs() { return DeviceClock().UtcNowMs(); }
double DateTimeUtils::GetCurrentTimeDouble() { return static_cast<double>(DeviceClock().UtcNowMs()) / 1000.0; }

std::int32_t DateTimeUtils::DateTimeToUnixTime(DateTime dateTime) { return Saturate32(dateTime.UnixSeconds()); }

bool DateTimeUtils::IsTimeOfDay(TimeOfDay timeOfDay) {
    const auto& clock = DeviceClock();
    // The local offset is added before the conversion, so Hour, which knows no zones, reads the
    // local hour.
    const int hour = DateTime::FromUnixMs(clock.UtcNowMs() + std::int64_t{clock.LocalOffsetSeconds()} * 1000).Hour();
    switch (timeOfDay) {
        case TimeOfDay::Day: return hour >= 12 && hour <= 17;
        case TimeOfDay::Night: return hour >= 0 && hour <= 5;
        case TimeOfDay::Morning: return hour >= 6 && hour <= 11;
        case TimeOfDay::Evening: return hour >= 18 && hour <= 23;
    }
    return false;
}

DateTime DateTimeUtils::ParseIntDate(std::int32_t date) {
    if (date == 0) return UnixStartDate;
    const int year = date / 10000;
    // For 20240501, year is 2024, month is 202405 - 202400 = 5 and day is 1.
    const int month = date / 100 - year * 100;
    const int day = date % 100;
    if (auto parsed = DateTime::FromCivil(year, month, day)) return *parsed;
    engine::Log::Warning("[DateTime] {} is not a date written as yyyymmdd", date);
    return UnixStartDate;
}

std::int32_t DateTimeUtils::ParseDateString(std::string_view value) {
    // The exact length is checked first, which keeps the indexing here and in the loop within the
    // text.
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') return 0;
    int parts[3] = {};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = 0; i < lengths[p]; ++i) {
            const char c = value[starts[p] + i];
            if (c < '0' || c > '9') return 0;
            parts[p] = parts[p] * 10 + (c - '0');
        }
    }
    auto date = DateTime::FromCivil(parts[0], parts[1], parts[2]);
    return date ? DateTimeToUnixTime(*date) : 0;
}

DateTime DateTimeUtils::StartOfWeek(DateTime dt, int startOfWeek) {
    // The second modulo lifts a negative difference: for a Sunday (0) and weeks starting on Monday
    // (1), -1 becomes 6 days back.
    const int back = ((dt.DayOfWeek() - startOfWeek) % 7 + 7) % 7;
    return dt.Date() - TimeSpan::FromWholeSeconds(std::int64_t{back} * 86'400);
}

std::int32_t DateTimeUtils::GetWeekRotationNumber(DateTime dt, DateTime startRotationDate, std::int32_t rotationLength) {
    const auto seconds = static_cast<float>((dt - startRotationDate).Ticks / TimeSpan::TicksPerSecond);
    // Rounding down puts moments before the start into week -1 and below, not into week 0.
    const std::int32_t week = Utils::SaturatingToInt32(std::floor(seconds / 604800.0f));
    // A rotation of no weeks cannot be divided by: the weeks simply count on.
    const std::int32_t r = rotationLength == 0 ? week + 1 : (week + 1) % rotationLength;
    // A remainder of 0 stands for the last week: with a rotation of 4, day 21 is week 3, and (3 +
    // 1) % 4 = 0 is returned as 4.
    return r == 0 ? rotationLength : r;
}

}  // namespace Tessarn
