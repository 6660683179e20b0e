/*
 * Converts between 64-bit tick counts and calendar dates, and reads and writes ISO-8601 text. Two
 * integer routines carry the calendar work, DaysFromCivil one way and CivilFromDays the other,
 * both counting days from 1970-01-01. FromCivil checks its fields before it uses the first.
 * ParseIsoUtc walks the text with one shared position, hands the fields to FromCivil, then applies
 * the fraction and the offset. Year, Month, Day, DayOfYear and ToIso go through CivilOf, which
 * works the date out anew on each call.
 */
#include "game/framework/time/DateTime.h"

#include <charconv>
#include <cstdio>

namespace Tessarn {

namespace {

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (eras of 400 years).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0: 1 March gives 0, and 1 May gives (153 * 2 + 2) / 5 =
    // 61, the 31 + 30 days before it.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era part is 584388 and doe is 135080; they add up to 719468, so the
    // result is 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t Year;
    unsigned Month;
    unsigned Day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out leap days before the division by 365. On an era's last day, 146096,
    // they leave 145999 and so year 399; a plain division would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

unsigned DaysInMonth(std::int64_t year, unsigned month) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

Civil CivilOf(std::int64_t ticks) {
    // Division truncates toward zero, so a negative remainder takes one day off: an hour before
    // 1970 divides to day 0 and becomes day -1, 1969-12-31.
    return CivilFromDays((ticks - DateTime::kUnixEpochTicks) / TimeSpan::TicksPerDay -
                         ((ticks - DateTime::kUnixEpochTicks) % TimeSpan::TicksPerDay < 0 ? 1 : 0));
}

// Reads exactly `digits` decimal digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    if (pos + digits > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    pos += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1) return std::nullopt;
    // Runs after the month check because DaysInMonth indexes its table with month - 1.
    if (static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month))) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const std::int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return FromUnixSeconds(seconds);
}

std::optional<DateTime> DateTime::ParseIsoUtc(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, day))
        return std::nullopt;
    if (pos >= text.size() || (text[pos] != 'T' && text[pos] != 't' && text[pos] != ' ')) return std::nullopt;
    ++pos;
    if (!Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute)) return std::nullopt;
    // Seconds are optional. The comma expression steps over the colon before reading them, and a
    // colon without two digits after it fails the parse.
    if (pos < text.size() && text[pos] == ':' && !(++pos, Digits(text, pos, 2, second))) return std::nullopt;
    std::int64_t fraction = 0;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        ++pos;
        std::size_t count = 0;
        std::int64_t scale = TimeSpan::TicksPerSecond;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits beyond the tick's seventh are read and dropped.
            if (scale > 1) {
                // ".25" adds 2 * 1,000,000 and then 5 * 100,000, giving 2,500,000 ticks.
                scale /= 10;
                fraction += (text[pos] - '0') * scale;
            }
            ++pos;
            ++count;
        }
        if (count == 0) return std::nullopt;
    }
    std::int64_t offsetMinutes = 0;
    if (pos < text.size() && (text[pos] == 'Z' || text[pos] == 'z')) {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offHours = 0, offMinutes = 0;
        if (!Digits(text, pos, 2, offHours)) return std::nullopt;
        // The colon and the minutes may be left out: "+02", "+0200" and "+02:00" mean the same.
        if (pos < text.size() && text[pos] == ':') ++pos;
        if (pos < text.size() && !Digits(text, pos, 2, offMinutes)) return std::nullopt;
        if (offHours > 14 || offMinutes > 59) return std::nullopt;
        offsetMinutes = sign * (offHours * 60 + offMinutes);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    auto moment = FromCivil(year, month, day, hour, minute, second);
    if (!moment) return std::nullopt;
    // A positive offset is ahead of UTC, hence the minus: 10:20+02:00 becomes 08:20.
    return DateTime{moment->Ticks + fraction - offsetMinutes * TimeSpan::TicksPerMinute};
}

int DateTime::Year() const { return static_cast<int>(CivilOf(Ticks).Year); }
int DateTime::Month() const { return static_cast<int>(CivilOf(Ticks).Month); }
int DateTime::Day() const { return static_cast<int>(CivilOf(Ticks).Day); }

int DateTime::DayOfYear() const {
    static constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const auto civil = CivilOf(Ticks);
    const int year = static_cast<int>(civil.Year), month = static_cast<int>(civil.Month);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // 2024-03-01 gives 59 + 1 + 1 = 61.
    return kBefore[month - 1] + (leap && month > 2 ? 1 : 0) + static_cast<int>(civil.Day);
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    const std::int64_t days = Ticks / TimeSpan::TicksPerDay;
    return static_cast<int>((days + 1) % 7);
}

std::string DateTime::ToIso() const {
    const Civil c = CivilOf(Ticks);
    char buffer[48];
    const std::int64_t fraction = Ticks % TimeSpan::TicksPerSecond;
    int n = std::snprintf(buffer, sizeof(buffer), "%04lld-%02u-%02uT%02d:%02d:%02d", static_cast<long long>(c.Year),
                          c.Month, c.Day, Hour(), Minute(), Second());
    std::string text(buffer, static_cast<std::size_t>(n));
    if (fraction != 0) {
        // Padding to seven digits keeps leading zeros in place. Trimming turns 2,500,000 ticks
        // from ".2500000" into ".25", and it stops before the point because a nonzero fraction has
        // a nonzero digit.
        std::snprintf(buffer, sizeof(buffer), ".%07lld", static_cast<long long>(fraction));
        std::string digits(buffer);
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    return text + "Z";
}

}  // namespace Tessarn
