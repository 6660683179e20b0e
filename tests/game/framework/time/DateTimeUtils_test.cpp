/*
 * Pins the calendar arithmetic of DateTime and DateTimeUtils and the timer texts of TimeSpanUtils
 * and LocalizedTimeSpans by exact values at their edges: leap days, zones, the start of 1970, week
 * limits and negative spans. Dates and spans are built by At and Span, and the localized formats
 * get their patterns from Texts, which is passed in as the lookup function.
 */
#include "game/framework/time/DateTimeUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/framework/time/TimeSpanUtils.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"

using namespace Tessarn;
using Tessarn::Utils::TimeSpanUtils;
using Tessarn::Utils::LocalizedTimeSpans;

namespace {

// Dereferences the result unchecked, so it may be given existing dates only.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromCivil(y, mo, d, h, mi, s); }

TimeSpan Span(int days, int hours, int minutes, int seconds) {
    // Widening the days first carries the whole sum in 64 bits. Parts may be negative, as in the
    // -5 second case.
    return TimeSpan::FromWholeSeconds(((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds);
}

// The English timer texts as the sheets hold them.
std::string Texts(std::string_view key, std::string_view sheet) {
    static const std::map<std::string, std::string, std::less<>> kTexts = {
        {"Common/Timer.DayHour", "{0}d {1}h"},         {"Common/Timer.HourMinute", "{0}h {1}m"},
        {"Common/Timer.MinuteSecond", "{0}m {1}s"},    {"Common/Timer.Second", "{0}s"},
        {"Interface/TimeBooster.HoursAmount", "{0}h"}, {"Interface/TimeBooster.MinutesAmount", "{0}m"},
    };
    auto found = kTexts.find(std::string(sheet) + "/" + std::string(key));
    // An unknown key comes back between marks, so a wrong key or sheet shows up in the compared
    // text.
    return found == kTexts.end() ? "#!#" + std::string(key) + "#!#" : found->second;
}

}  // namespace

TEST(DateTime, ReadsIsoTextsWithAZoneOnlyAndWritesThemBack) {
    EXPECT_EQ(DateTime::ParseIsoUtc("2024-05-01T10:20:30.25Z"), At(2024, 5, 1, 10, 20, 30) + TimeSpan::FromMilliseconds(250));
    // The offset is subtracted to reach UTC: 00:20 - (-01:30) = 01:50. Seconds may be left out.
    EXPECT_EQ(DateTime::ParseIsoUtc("2024-05-01T00:20-01:30"), At(2024, 5, 1, 1, 50));
    EXPECT_EQ(DateTime::ParseIsoUtc("2024-02-29T00:00Z"), At(2024, 2, 29));
    // Refused for having no zone, a day that 2023 lacks, no time, or text after the zone.
    for (const char* bad : {"2024-05-01T10:20:30", "2023-02-29T00:00Z", "2024-05-01", "2024-05-01T10:20Zjunk", ""})
        EXPECT_FALSE(DateTime::ParseIsoUtc(bad)) << bad;
    // Zeros at the end of the fraction are not written: 250 ms gives .25.
    EXPECT_EQ((At(2024, 5, 1, 10, 20, 30) + TimeSpan::FromMilliseconds(250)).ToIso(), "2024-05-01T10:20:30.25Z");
    EXPECT_EQ(At(1970, 1, 1).Ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(At(2024, 1, 7).DayOfWeek(), 0);  // a Sunday
}

TEST(DateTimeUtils, UnixTimeTruncatesTowardZero) {
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(At(1970, 1, 1) + TimeSpan::FromMilliseconds(900)), 0);
    // Half a second before 1970 is -0.5, which gives 0; rounding down would give -1.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(At(1969, 12, 31, 23, 59, 59) + TimeSpan::FromMilliseconds(500)), 0);
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(At(2024, 1, 1)), 1'704'067'200);
    // The date lies past the 32-bit limit, so the result stops at the largest value instead of
    // wrapping to a negative one.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTime(At(2100, 1, 1)), 2'147'483'647);  // saturated
}

TEST(DateTimeUtils, ParsesDatesExactlyAndRefusesImpossibleOnes) {
    EXPECT_EQ(DateTimeUtils::ParseDateString("2024-02-29"), 1'709'164'800);
    // Each part needs its full number of digits and nothing may follow. Failure gives 0, which is
    // also the Unix time of the start of 1970, so a caller can't tell the two apart.
    for (const char* bad : {"2024-02-30", "2024-2-29", "2024-02-29 ", "24-02-29", "abcd-ef-gh"})
        EXPECT_EQ(DateTimeUtils::ParseDateString(bad), 0) << bad;
    EXPECT_EQ(DateTimeUtils::ParseIntDate(20240315), At(2024, 3, 15));
    EXPECT_EQ(DateTimeUtils::ParseIntDate(0), At(1970, 1, 1));
    // The digits split as 2024, 13, 40. Month 13 doesn't exist, so the result is the same fallback
    // as for 0.
    EXPECT_EQ(DateTimeUtils::ParseIntDate(20241340), At(1970, 1, 1));
}

// Days are numbered from Sunday = 0, so Wednesday is 3. Start 1 goes back two days, 3 stays on the
// day and 4 goes back six; the 15:00 is cut off each time.
TEST(DateTimeUtils, WeeksStartOnTheGivenDayAndRotate) {
    // 2024-01-10 is a Wednesday.
    EXPECT_EQ(DateTimeUtils::StartOfWeek(At(2024, 1, 10, 15), 1), At(2024, 1, 8));
    EXPECT_EQ(DateTimeUtils::StartOfWeek(At(2024, 1, 10, 15), 3), At(2024, 1, 10));
    EXPECT_EQ(DateTimeUtils::StartOfWeek(At(2024, 1, 10, 15), 4), At(2024, 1, 4));

    const DateTime start = At(2024, 1, 1);
    // The week is (days / 7) % 4 + 1: day 27 gives 3 + 1 = 4, and day 28 wraps to 1.
    const std::pair<int, int> weeks[] = {{0, 1}, {6, 1}, {7, 2}, {27, 4}, {28, 1}};
    for (auto [day, week] : weeks)
        EXPECT_EQ(DateTimeUtils::GetWeekRotationNumber(start + TimeSpan::FromDays(day), start, 4), week) << day;
    // A rotation of 0 means no wrap and no division by it: 15 / 7 + 1 = 3.
    EXPECT_EQ(DateTimeUtils::GetWeekRotationNumber(start + TimeSpan::FromDays(15), start, 0), 3);
}

TEST(TimeSpanUtils, CountdownsShowTwoUnitsWithTheLowerTruncated) {
    // Two units are shown from the largest that isn't zero, and the rest is cut, not rounded:
    // 1:59:59 stays 01h 59m. Under a minute only seconds remain.
    const std::pair<TimeSpan, const char*> hhMmLocalized[] = {
        {Span(2, 3, 0, 0), "2d 03h"},  {Span(0, 1, 59, 59), "01h 59m"}, {Span(0, 0, 3, 7), "03m 07s"},
        {Span(0, 0, 0, 59), "59s"},    {Span(0, 0, 0, 0), "00s"},       {Span(0, 0, 0, -5), "-05s"},
    };
    for (auto [span, text] : hhMmLocalized) EXPECT_EQ(LocalizedTimeSpans::TimeSpanToHhMmLocalized(span, Texts), text);

    // Unlike the localized form, hours in first place are not padded here (1h 05m), while minutes
    // are (03m 07s).
    const std::pair<TimeSpan, const char*> hhMm[] = {
        {Span(0, 1, 5, 0), "1h 05m"}, {Span(0, 0, 3, 7), "03m 07s"}, {Span(0, 0, 0, 42), "42s"}, {Span(1, 2, 0, 0), "1d 02h"}};
    for (auto [span, text] : hhMm) EXPECT_EQ(TimeSpanUtils::TimeSpanToHhMm(span), text);

    EXPECT_EQ(TimeSpanUtils::TimeSpanToString(Span(1, 2, 3, 4)), "1d 02:03:04");
    EXPECT_EQ(TimeSpanUtils::TimeSpanToString(Span(0, 0, 59, 3)), "59m:03s");
    EXPECT_EQ(TimeSpanUtils::TimeSpanToString(Span(0, 2, 3, 4)), "2h:03m:04s");

    // Days are folded into hours, 24 + 2 = 26, and seconds are left out, so a span under a minute
    // gives no text at all.
    EXPECT_EQ(LocalizedTimeSpans::TimeSpanToShortFormatLocalized(Span(1, 2, 30, 0), Texts), "26h30m");
    EXPECT_EQ(LocalizedTimeSpans::TimeSpanToShortFormatLocalized(Span(0, 0, 0, 45), Texts), "");
}

TEST(TimeSpanUtils, GameTimeShowsTheHourOnATwelveHourClock) {
    // The hour is taken modulo 12 with 0 shown as 12, so 13:30 is 01PM and both 0 and 24 are 12AM;
    // minutes are not shown.
    const std::pair<GameDayTime, const char*> cases[] = {
        {{8, 0}, "08AM"}, {{12, 0}, "12PM"}, {{13, 30}, "01PM"}, {{0, 0}, "12AM"}, {{24, 0}, "12AM"}};
    for (auto [time, text] : cases) EXPECT_EQ(TimeSpanUtils::GameTimeFormattedString(time), text);
}
