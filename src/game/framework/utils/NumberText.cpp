/*
 * Formats numbers as text independently of the locale. Grouping builds on the fixed-decimals text
 * and only inserts separators into its integer part, so rounding and the zero sign are settled in
 * one place. Whole-number padding works separately, on the magnitude.
 */
#include "game/framework/utils/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Tessarn::Utils {

namespace {
constexpr int kMaxDecimals = 15;
}

std::string NumberText::Fixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "\xE2\x88\x9E" : "-\xE2\x88\x9E";
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // The largest double has 309 integer digits; with a sign, a point and 15 decimals that makes
    // 326 characters, so the clamp above keeps the text within the buffer.
    char buffer[400];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    // "-0" and "-0.00" read as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string NumberText::Grouped(double value, int decimals, std::string_view separator) {
    std::string text = Fixed(value, decimals);
    // "NaN" and the infinity sign do not end in a digit and are returned ungrouped.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.back())))) return text;
    const std::size_t start = text.front() == '-' ? 1 : 0;
    std::size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    std::string out(text, 0, start);
    for (std::size_t i = start; i < end; ++i) {
        // Counts the digits left before the point: in 1234567 a separator goes in before the 2 (6
        // left) and the 5 (3 left).
        if (i > start && (end - i) % 3 == 0) out += separator;
        out += text[i];
    }
    out.append(text, end, std::string::npos);
    return out;
}

std::string NumberText::Padded(std::int64_t value, int minDigits) {
    minDigits = std::clamp(minDigits, 1, 40);
    const bool negative = value < 0;
    // Through unsigned, so the smallest value has a magnitude too.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // The sign is not counted in the width: -5 with 3 digits gives "-005".
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace Tessarn::Utils
