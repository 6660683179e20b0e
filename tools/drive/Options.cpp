/*
 * Turns two kinds of option text, a UTC time and a window size, into values, and gives nothing
 * unless the whole text fits the form. The time is read at fixed positions, checked against the
 * calendar and counted as days, seconds and then milliseconds from 1970.
 */
#include "Options.h"

#include <charconv>

namespace drive {
namespace {

bool Digits(std::string_view text, size_t at, size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
    year -= month <= 2;
    std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t yearOfEra = year - era * 400;
    // Years run from March here, so the leap day is the last of its year. For 1970-01-01 the year
    // becomes 1969, era 4, year of era 369 and day 306; 584388 + 135080 - 719468 is 0.
    std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<std::int64_t> ParseUtc(std::string_view text) {
    int year, month, day, hour, minute, second;
    // The length is checked before single characters are indexed.
    if (!Digits(text, 0, 4, year) || text.size() < 20 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
        text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it as an index.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    size_t at = 19;
    std::int64_t millis = 0;
    if (text[at] == '.') {
        size_t first = ++at;
        std::int64_t scale = 100;
        // ".5" gives 500; digits past the third add nothing because scale has reached 0, so
        // ".1239" gives 123.
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, scale /= 10) millis += (text[at] - '0') * scale;
        if (at == first) return std::nullopt;
    }
    if (at + 1 != text.size() || text[at] != 'Z') return std::nullopt;

    std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return seconds * 1000 + millis;
}

std::optional<platform::Size> ParseSize(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    platform::Size size;
    auto readSide = [](std::string_view part, int& value) {
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number must fill its side, so "540x960x2" fails on "960x2".
        return !part.empty() && ec == std::errc{} && end == part.data() + part.size() && value >= 1 && value <= 16384;
    };
    if (!readSide(text.substr(0, x), size.Width) || !readSide(text.substr(x + 1), size.Height)) return std::nullopt;
    return size;
}

}  // namespace drive
