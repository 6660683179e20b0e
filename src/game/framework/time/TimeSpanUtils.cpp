/*
 * Turns durations and times of day into short display texts. The floored totals choose the largest
 * unit to show, and the span's components then fill in the digits.
 */
#include "game/framework/time/TimeSpanUtils.h"

#include <cmath>

#include "game/framework/utils/NumberText.h"

namespace Tessarn::Utils {

namespace {

// Flooring takes minus half a day to -1, so negative spans fail the `> 0` tests and use the
// smallest form.
double WholeDays(TimeSpan t) { return std::floor(t.TotalDays()); }
double WholeHours(TimeSpan t) { return std::floor(t.TotalHours()); }
double WholeMinutes(TimeSpan t) { return std::floor(t.TotalMinutes()); }
std::string Two(std::int64_t n) { return NumberText::Padded(n, 2); }
std::string One(std::int64_t n) { return NumberText::Padded(n, 1); }

}  // namespace

std::string TimeSpanUtils::TimeSpanToString(TimeSpan time) {
    const double days = WholeDays(time);
    // Exactly 24 hours already takes this form, as 1d 00:00:00.
    if (days > 0)
        return One(static_cast<std::int64_t>(days)) + "d " + Two(time.Hours()) + ":" + Two(time.Minutes()) + ":" +
               Two(time.Seconds());
    if (WholeHours(time) <= 0) return Two(time.Minutes()) + "m:" + Two(time.Seconds()) + "s";
    return One(time.Hours()) + "h:" + Two(time.Minutes()) + "m:" + Two(time.Seconds()) + "s";
}

std::string TimeSpanUtils::TimeSpanToHhMm(TimeSpan time) {
    const double days = WholeDays(time);
    if (days > 0) return One(static_cast<std::int64_t>(days)) + "d " + Two(time.Hours()) + "h";
    if (WholeHours(time) > 0) return One(time.Hours()) + "h " + Two(time.Minutes()) + "m";
    if (WholeMinutes(time) > 0) return Two(time.Minutes()) + "m " + Two(time.Seconds()) + "s";
    return Two(time.Seconds()) + "s";
}

std::string TimeSpanUtils::GameTimeFormattedString(GameDayTime time) {
    // The hour of 0001-01-01 plus the time of day; past midnight is the next day.
    const std::int64_t minutes = ((std::int64_t{time.TotalMinutes()} % 1440) + 1440) % 1440;
    const std::int64_t hour = minutes / 60;
    // Hours 0 and 12 both read as 12.
    const std::int64_t twelve = hour % 12 == 0 ? 12 : hour % 12;
    return Two(twelve) + (hour < 12 ? "AM" : "PM");
}

}  // namespace Tessarn::Utils
