#include "game/framework/time/TimeSpanUtils.h"

#include <cmath>

#include "game/framework/utils/NumberText.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizationPair.h"

namespace Tessarn::Utils {

namespace {

constexpr std::string_view kTimerSheet = "Common";
constexpr std::string_view kBoosterSheet = "Interface";

double WholeDays(TimeSpan t) { return std::floor(t.TotalDays()); }
double WholeHours(TimeSpan t) { return std::floor(t.TotalHours()); }
double WholeMinutes(TimeSpan t) { return std::floor(t.TotalMinutes()); }
std::string Two(std::int64_t n) { return NumberText::Padded(n, 2); }
std::string One(std::int64_t n) { return NumberText::Padded(n, 1); }

std::string CurrentLanguage(std::string_view key, std::string_view sheet) {
    return Lang::Get(key, sheet == kBoosterSheet ? ESheet::Interface : ESheet::Common);
}

}  // namespace

std::string TimeSpanUtils::TimeSpanToHhMmLocalized(TimeSpan time) { return TimeSpanToHhMmLocalized(time, CurrentLanguage); }

std::string TimeSpanUtils::TimeSpanToShortFormatLocalized(TimeSpan time) {
    return TimeSpanToShortFormatLocalized(time, CurrentLanguage);
}

std::string TimeSpanUtils::TimeSpanToHhMmLocalized(TimeSpan time, const TextLookup& texts) {
    const double days = WholeDays(time);
    if (days > 0)
        return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.DayHour"), kTimerSheet), One(static_cast<std::int64_t>(days)),
                                  Two(time.Hours()));
    if (WholeHours(time) > 0)
        return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.HourMinute"), kTimerSheet), Two(time.Hours()), Two(time.Minutes()));
    if (WholeMinutes(time) > 0)
        return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.MinuteSecond"), kTimerSheet), Two(time.Minutes()), Two(time.Seconds()));
    return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.Second"), kTimerSheet), Two(time.Seconds()));
}

std::string TimeSpanUtils::TimeSpanToShortFormatLocalized(TimeSpan time, const TextLookup& texts) {
    const std::int64_t hours = std::int64_t{time.Days()} * 24 + time.Hours();
    const std::int64_t minutes = time.Minutes();
    std::string text;
    if (hours > 0) text += TextFormat::Format(texts(TextKey(ESheet::Interface, "TimeBooster.HoursAmount"), kBoosterSheet), hours);
    if (minutes > 0) text += TextFormat::Format(texts(TextKey(ESheet::Interface, "TimeBooster.MinutesAmount"), kBoosterSheet), minutes);
    return text;
}

std::string TimeSpanUtils::TimeSpanToString(TimeSpan time) {
    const double days = WholeDays(time);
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
    const std::int64_t twelve = hour % 12 == 0 ? 12 : hour % 12;
    return Two(twelve) + (hour < 12 ? "AM" : "PM");
}

}  // namespace Tessarn::Utils
