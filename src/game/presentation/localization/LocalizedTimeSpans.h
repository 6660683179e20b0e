#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/framework/time/TimeSpan.h"

namespace Tessarn::Utils {

/// Durations as the texts of timers and booster cards, in the current language. The lower unit of
/// each pair is truncated, never rounded up.
struct LocalizedTimeSpans {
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
};

}  // namespace Tessarn::Utils
