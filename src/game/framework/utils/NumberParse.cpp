/*
 * Turns text into numbers without consulting the locale. Both parsers trim the text, drop one
 * leading plus sign and hand the rest to `std::from_chars`, which must consume it to the end. The
 * fractional parser first copies the text without its valid group commas; a whole number gets no
 * such step, so "1,234" is refused there.
 */
#include "game/framework/utils/NumberParse.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Tessarn::Utils {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsGroup(std::string_view text, std::size_t comma) {
    // The length test comes before the digit loop and keeps its reads inside the text.
    if (comma == 0 || !IsDigit(text[comma - 1]) || comma + 3 >= text.size()) return false;
    for (std::size_t k = 1; k <= 3; ++k)
        if (!IsDigit(text[comma + k])) return false;
    const std::size_t after = comma + 4;
    // A fourth digit refuses the group: "1,234" passes, "1,2345" does not. The digits before the
    // first comma are not counted, so "1234,567" reads as 1234567.
    return after == text.size() || text[after] == ',' || text[after] == '.' || text[after] == 'e' || text[after] == 'E';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class Int>
std::optional<Int> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus sign but no plus sign, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    Int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow sets `error`, and trailing text such as the "a" in "12a" leaves `end` short; both
    // give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    text = Trim(text);
    std::string plain;
    plain.reserve(text.size());
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        // A group separator stands after a digit of the whole part and before exactly three digits.
        if (c == ',' && inWholePart && IsGroup(text, i)) continue;
        // A comma that is no valid separator is kept, which makes the parse stop early and the
        // text be refused.
        plain += c;
    }
    std::string_view view = plain;
    if (!view.empty() && view.front() == '+') view.remove_prefix(1);
    if (view.empty() || view.front() == '+') return std::nullopt;
    Real value = 0;
    auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value, std::chars_format::general);
    // `from_chars` also reads "inf" and "nan"; the finite test turns them away.
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> NumberParse::Int32(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> NumberParse::Int64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<float> NumberParse::Float(std::string_view text) { return ParseReal<float>(text); }
std::optional<double> NumberParse::Double(std::string_view text) { return ParseReal<double>(text); }

}  // namespace Tessarn::Utils
