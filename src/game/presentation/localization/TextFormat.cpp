/*
 * Expands a pattern in one pass from left to right. Inserted arguments are not scanned again, so
 * braces inside them come out unchanged.
 */
#include "game/presentation/localization/TextFormat.h"

namespace Tessarn {

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        std::size_t close = pattern.find('}', i);
        std::size_t j = i + 1;
        std::size_t index = 0;
        bool digits = false;
        // The bound on index stops a long run of digits from overflowing it.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && index < 1000) {
            index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
            digits = true;
            ++j;
        }
        // For "{1:N0}" the digits end at the colon, close is 5 and index is 1, so args[1] replaces
        // all six characters.
        bool wellFormed = close != std::string_view::npos && digits && (j == close || pattern[j] == ':' || pattern[j] == ',');
        if (!wellFormed || index >= args.size()) {
            // Only the brace is copied here; the text after it goes through the loop as usual.
            out += c;
            continue;
        }
        out += args[index];
        i = close;
    }
    return out;
}

}  // namespace Tessarn
