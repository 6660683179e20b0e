/*
 * Orders dotted version texts by number rather than by character, so "1.10" comes after "1.9".
 * Each text is split at its dots, and the lists are compared from the left until a pair differs.
 */
#include "game/progress/AppVersion.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Tessarn {

namespace {

std::vector<std::int64_t> Parts(std::string_view text) {
    std::vector<std::int64_t> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        std::int64_t value = 0;
        for (char c : piece) {
            if (c < '0' || c > '9') break;
            // Beyond this bound another digit could overflow, so the part sticks at the maximum
            // and its remaining digits are ignored.
            if (value > (std::numeric_limits<std::int64_t>::max() - 9) / 10) {
                value = std::numeric_limits<std::int64_t>::max();
                break;
            }
            value = value * 10 + (c - '0');
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

}  // namespace

int Utils::CompareVersion(std::string_view version1, std::string_view version2) {
    auto a = Parts(version1);
    auto b = Parts(version2);
    a.resize(std::max(a.size(), b.size()), 0);
    b.resize(a.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] < b[i]) return -1;
        if (a[i] > b[i]) return 1;
    }
    return 0;
}

}  // namespace Tessarn
