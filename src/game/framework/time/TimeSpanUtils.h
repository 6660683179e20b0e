#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn::Utils {

/// Durations as the texts shown on timers, booster cards and character sheets. The lower unit of
/// each pair is truncated, never rounded up.
struct TimeSpanUtils {
    static constexpr std::string_view TimeFormat = "hhtt";

    /// Gives the pattern of a text key in a sheet (its title): how the localized forms read their
    /// texts, which are composite patterns filled with "{0}" and "{1}".
    using TextLookup = std::function<std::string(std::string_view key, std::string_view sheet)>;

    /// The texts of the current language (the sheets of the localization).
    static std::string TimeSpanToHhMmLocalized(TimeSpan time);
    static std::string TimeSpanToShortFormatLocalized(TimeSpan time);

    /// Two units by size, from the keys "Timer.DayHour", "Timer.HourMinute", "Timer.MinuteSecond"
    /// and "Timer.Second" of the sheet "Common".
    static std::string TimeSpanToHhMmLocalized(TimeSpan time, const TextLookup& texts);
    /// Hours (days included) then minutes, from "TimeBooster.HoursAmount" and
    /// "TimeBooster.MinutesAmount" of the sheet "Interface"; seconds never show.
    static std::string TimeSpanToShortFormatLocalized(TimeSpan time, const TextLookup& texts);
    /// "1d 02:03:04", "2h:03m:04s", "59m:03s".
    static std::string TimeSpanToString(TimeSpan time);
    /// "1d 02h", "1h 05m", "03m 07s", "42s".
    static std::string TimeSpanToHhMm(TimeSpan time);
    /// The hour of a time of day on a 12-hour clock: "08AM", "01PM", "12AM" for midnight.
    static std::string GameTimeFormattedString(GameDayTime time);
};

}  // namespace Tessarn::Utils
