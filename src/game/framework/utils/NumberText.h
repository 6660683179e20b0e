#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Tessarn::Utils {

/// Number texts written by our own code, never through the machine's locale: "." before the
/// decimals and a chosen separator between groups of three digits.
struct NumberText {
    static constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

    /// Fixed decimals, rounded; not-a-number and infinities give "NaN", "∞", "-∞".
    static std::string Fixed(double value, int decimals);
    /// As Fixed, with the integer part grouped by `separator`.
    static std::string Grouped(double value, int decimals, std::string_view separator);
    /// A whole number with at least `minDigits` digits (zero-padded, sign in front).
    static std::string Padded(std::int64_t value, int minDigits);
};

}  // namespace Tessarn::Utils
