/*
 * Turns a duration into display text by picking text patterns by the size of the span and filling
 * them with whole numbers. The forms without a lookup pass CurrentLanguage to the forms that take
 * one, so the choice of units does not depend on where the patterns come from. The first form
 * returns a single filled pattern, while the short form joins up to two separately filled pieces.
 */
#include "game/presentation/localization/LocalizedTimeSpans.h"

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

// Has the shape of a TextLookup. Any sheet title other than "Interface" reads from the Common
// sheet.
std::string CurrentLanguage(std::string_view key, std::string_view sheet) {
    return Lang::Get(key, sheet == kBoosterSheet ? ESheet::Interface : ESheet::Common);
}

}  // namespace

std::string LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan time) { return TimeSpanToHhMmLocalized(time, CurrentLanguage); }

std::string LocalizedTimeSpans::TimeSpanToShortFormatLocalized(TimeSpan time) {
    return TimeSpanToShortFormatLocalized(time, CurrentLanguage);
}

std::string LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan time, const TextLookup& texts) {
    const double days = WholeDays(time);
    // The largest whole unit picks the pattern: 26 h 5 min is 1 whole day, so the arguments are
    // "1" and "02" and the minutes are dropped. A zero or negative span fails all three tests and
    // ends at the seconds pattern.
    if (days > 0)
        return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.DayHour"), kTimerSheet), One(static_cast<std::int64_t>(days)),
                                  Two(time.Hours()));
    if (WholeHours(time) > 0)
        return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.HourMinute"), kTimerSheet), Two(time.Hours()), Two(time.Minutes()));
    if (WholeMinutes(time) > 0)
        return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.MinuteSecond"), kTimerSheet), Two(time.Minutes()), Two(time.Seconds()));
    return TextFormat::Format(texts(TextKey(ESheet::Common, "Timer.Second"), kTimerSheet), Two(time.Seconds()));
}

std::string LocalizedTimeSpans::TimeSpanToShortFormatLocalized(TimeSpan time, const TextLookup& texts) {
    // Days are folded into the hours, so 2 days 3 hours count as 51 hours.
    const std::int64_t hours = std::int64_t{time.Days()} * 24 + time.Hours();
    const std::int64_t minutes = time.Minutes();
    std::string text;
    if (hours > 0) text += TextFormat::Format(texts(TextKey(ESheet::Interface, "TimeBooster.HoursAmount"), kBoosterSheet), hours);
    // A part of zero is left out, so a span under one minute gives an empty text. Nothing is put
    // between the two pieces; any spacing has to come from the patterns.
    if (minutes > 0) text += TextFormat::Format(texts(TextKey(ESheet::Interface, "TimeBooster.MinutesAmount"), kBoosterSheet), minutes);
    return text;
}

}  // namespace Tessarn::Utils
