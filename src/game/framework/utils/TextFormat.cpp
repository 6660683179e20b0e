/*
 * Fills numbered placeholders in a pattern with typed arguments. Apply scans left to right,
 * copying plain text, folding doubled braces and handing each placeholder's argument and specifier
 * to FormatOne, which picks a number style or falls back to Plain. A failure only sets a flag and
 * keeps the source text, so the scan goes on and a single warning follows at the end. HasPattern
 * is a separate, stricter scan that formats nothing.
 */
#include "game/framework/utils/TextFormat.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/NumberText.h"

namespace Tessarn::Utils {

namespace {

constexpr std::size_t kMaxIndex = 1000;

bool AllChars(std::string_view s, char c) { return !s.empty() && s.find_first_not_of(c) == std::string_view::npos; }

// Reads the digits after a letter ("N0", "F1"); none gives `fallback`.
bool Precision(std::string_view digits, int fallback, int& out) {
    if (digits.empty()) {
        out = fallback;
        return true;
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must run to the end of the specifier: "N2x" stops early and is refused, and so is
    // "N100" for exceeding 99.
    if (error != std::errc() || end != digits.data() + digits.size() || value > 99) return false;
    out = value;
    return true;
}

double AsDouble(const FormatArg& arg) {
    if (auto* i = std::get_if<std::int64_t>(&arg)) return static_cast<double>(*i);
    return std::get<double>(arg);
}

// Rounds half away from zero, as designer patterns expect for "00".
std::int64_t AsWhole(const FormatArg& arg) {
    // Integers skip the trip through double, which would lose exactness beyond 2^53. A double of
    // 2.5 becomes 3, and -2.5 becomes -3.
    if (auto* i = std::get_if<std::int64_t>(&arg)) return *i;
    return SaturatingToInt64(std::round(std::get<double>(arg)));
}

std::string Plain(const FormatArg& arg) {
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&arg)) return std::to_string(*i);
    double d = std::get<double>(arg);
    // Infinities and not-a-number go to NumberText, since to_chars would write its own "inf" or
    // "nan". Finite values get the shortest text that reads back as the same double, so 0.1 stays
    // "0.1".
    if (!std::isfinite(d)) return NumberText::Fixed(d, 0);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), d);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Formats one argument by its specifier; false when the specifier is not understood.
bool FormatOne(const FormatArg& arg, std::string_view pattern, std::string& out) {
    if (pattern.empty()) {
        out = Plain(arg);
        return true;
    }
    // Text ignores its specifier, so "{0:N0}" with a string argument still succeeds. This test
    // must precede the numeric branches, because AsWhole and AsDouble would throw on a string.
    if (std::holds_alternative<std::string>(arg)) {
        out = std::get<std::string>(arg);
        return true;
    }
    // The number of zeros is the width: "000" asks for three digits.
    if (AllChars(pattern, '0')) {
        out = NumberText::Padded(AsWhole(arg), static_cast<int>(pattern.size()));
        return true;
    }
    // Clearing this bit makes "n0" and "N0" equivalent.
    const char kind = static_cast<char>(pattern.front() & ~0x20);  // upper case
    int precision = 0;
    switch (kind) {
        case 'N':
            if (!Precision(pattern.substr(1), 2, precision)) return false;
            out = NumberText::Grouped(AsDouble(arg), precision, ",");
            return true;
        case 'F':
            if (!Precision(pattern.substr(1), 2, precision)) return false;
            out = NumberText::Fixed(AsDouble(arg), precision);
            return true;
        case 'D':
            if (!Precision(pattern.substr(1), 1, precision)) return false;
            out = NumberText::Padded(AsWhole(arg), precision);
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string TextFormat::Apply(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    bool faulty = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            // A doubled brace is consumed as a pair and written once; a lone one is written too,
            // but marks the pattern faulty.
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            else faulty = true;
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        // With no closing brace left, the rest is copied unchanged and the scan ends.
        if (close == std::string_view::npos) {
            faulty = true;
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view inner = pattern.substr(i + 1, close - i - 1);
        const std::string_view placeholder = pattern.substr(i, close - i + 1);
        // Moving past the placeholder before parsing lets both the success and failure paths
        // continue without touching the position again.
        i = close + 1;
        const std::size_t colon = inner.find(':');
        const std::string_view indexText = inner.substr(0, colon);
        // This name hides the parameter within the loop body; the warning after the loop sees the
        // full pattern again.
        const std::string_view pattern = colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        std::size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        std::string piece;
        // The order matters: the index is checked against the argument count before args[index] is
        // read. An empty, signed or spaced index fails the parse.
        if (indexText.empty() || error != std::errc() || end != indexText.data() + indexText.size() ||
            index > kMaxIndex || index >= args.size() || !FormatOne(args[index], pattern, piece)) {
            faulty = true;
            out.append(placeholder);
            continue;
        }
        out += piece;
    }
    if (faulty) engine::Log::Warning("[Text] a pattern could not be filled in whole: \"{}\"", pattern);
    return out;
}

// A specifier breaks the match, so "{0:N0}" alone gives false. The search resumes at the next
// character, so "{{0}" matches from its second brace.
bool TextFormat::HasPattern(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') continue;
        std::size_t j = i + 1;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j > i + 1 && j < text.size() && text[j] == '}') return true;
    }
    return false;
}

}  // namespace Tessarn::Utils
