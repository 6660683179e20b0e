#include "game/progress/SaveValues.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

namespace Tessarn {

namespace {

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2;
}

bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char c = text[at + i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    at += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

constexpr std::int64_t kTicksPerDay = 864'000'000'000;

thread_local const char* currentReadName = "save";

}  // namespace

namespace detail {
const char* CurrentReadName() { return currentReadName; }
void SetCurrentReadName(const char* name) { currentReadName = name ? name : "save"; }
}  // namespace detail

std::int64_t UtcDateTime::UnixSeconds() const {
    std::int64_t t = Ticks - kUnixEpochTicks;
    return t >= 0 ? t / kTicksPerSecond : -((-t + kTicksPerSecond - 1) / kTicksPerSecond);
}

std::string UtcDateTime::ToIso() const {
    std::int64_t ticks = Ticks < 0 ? 0 : Ticks;
    std::int64_t days = ticks / kTicksPerDay;
    std::int64_t inDay = ticks % kTicksPerDay;
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days + DaysFromCivil(1, 1, 1), y, m, d);
    std::int64_t seconds = inDay / kTicksPerSecond;
    std::int64_t fraction = inDay % kTicksPerSecond;
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", y, m, d, seconds / 3600, seconds / 60 % 60,
                                   seconds % 60);
    if (fraction != 0) {
        std::string digits = fmt::format("{:07}", fraction);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text + "Z";
}

std::optional<UtcDateTime> UtcDateTime::ParseIso(std::string_view text) {
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, at, 4, y) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, mo) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, d) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, h) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, mi) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, s))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (digits < 7) fraction = fraction * 10 + (text[at] - '0');
            ++digits;
            ++at;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    std::int64_t offsetSeconds = 0;
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        int sign = text[at] == '-' ? -1 : 1;
        ++at;
        int oh = 0, om = 0;
        if (!ReadDigits(text, at, 2, oh) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, om)) return std::nullopt;
        offsetSeconds = sign * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) - DaysFromCivil(1, 1, 1);
    std::int64_t seconds = days * 86400 + h * 3600 + mi * 60 + s - offsetSeconds;
    return UtcDateTime{seconds * kTicksPerSecond + fraction};
}

void Serialize(engine::Archive& a, UtcDateTime& value) {
    std::string text;
    if (!a.IsReading()) {
        text = value.ToIso();
        a.Value(text);
        return;
    }
    if (!a.IsText()) return a.Fail("expected a date text");
    a.Value(text);
    auto parsed = UtcDateTime::ParseIso(text);
    if (!parsed) return a.Fail("not an ISO-8601 date: " + text);
    value = *parsed;
}

std::string NewGuid() {
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t hi = generator(), lo = generator();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                       lo & 0xFFFFFFFFFFFFull);
}

std::int32_t SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace Tessarn
