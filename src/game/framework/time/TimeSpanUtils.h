#pragma once
#include <string>
#include <string_view>

#include "game/framework/time/GameDayTime.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn::Utils {

/// Durations as the texts shown on timers and character sheets, in no language. The lower unit of
/// each pair is truncated, never rounded up; the localized forms are LocalizedTimeSpans'.
struct TimeSpanUtils {
    static constexpr std::string_view TimeFormat = "hhtt";

    /// "1d 02:03:04", "2h:03m:04s", "59m:03s".
    static std::string TimeSpanToString(TimeSpan time);
    /// "1d 02h", "1h 05m", "03m 07s", "42s".
    static std::string TimeSpanToHhMm(TimeSpan time);
    /// The hour of a time of day on a 12-hour clock: "08AM", "01PM", "12AM" for midnight.
    static std::string GameTimeFormattedString(GameDayTime time);
};

}  // namespace Tessarn::Utils
