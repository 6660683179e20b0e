/*
 * Converts dates between DateTime and save text, keeps the per-thread name that EnumMap's warnings
 * print, and makes random identifiers. A date being read passes through ParseSavedDate, and the
 * target changes only once that succeeds.
 */
#include "game/progress/SaveValues.h"

#include <fmt/core.h>

#include <random>

namespace Tessarn {

namespace {

thread_local const char* currentReadName = "save";

}  // namespace

namespace detail {
const char* CurrentReadName() { return currentReadName; }
// Keeps the pointer, not a copy of the text, so the name must stay alive until another call on
// this thread replaces it.
void SetCurrentReadName(const char* name) { currentReadName = name ? name : "save"; }
}  // namespace detail

void Serialize(engine::Archive& a, DateTime& value) {
    std::string text;
    if (!a.IsReading()) {
        text = value.ToIso();
        a.Value(text);
        return;
    }
    if (!a.IsText()) return a.Fail("expected a date text");
    a.Value(text);
    auto parsed = ParseSavedDate(text);
    if (!parsed) return a.Fail("not an ISO-8601 date from year 1 to 9999 in UTC: " + text);
    value = *parsed;
}

std::optional<DateTime> ParseSavedDate(std::string_view text) {
    // An offset can carry a moment out of the calendar ("0001-01-01T00:00:00+14:00"); such a date
    // would not read back once written in UTC.
    constexpr std::int64_t kEndOfYear9999 = 3'155'378'976'000'000'000;
    auto parsed = DateTime::ParseIsoUtc(text);
    if (!parsed || parsed->Ticks < 0 || parsed->Ticks >= kEndOfYear9999) return std::nullopt;
    return parsed;
}

std::string NewGuid() {
    // Each thread seeds its own generator once, so no lock is needed.
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t hi = generator(), lo = generator();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    // The top two bits become 10, so the fourth group starts with 8, 9, a or b.
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 1
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", hi >> 32, (hi >> 16) & 0xFFFF, hi & 0xFFFF, lo >> 48,
                       lo & 0xFFFFFFFFFFFFull);
}

}  // namespace Tessarn
