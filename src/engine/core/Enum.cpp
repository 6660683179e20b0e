/*
 * Builds an enumeration's name table from the text of its declaration and looks members up in
 * either direction. Lookups scan in declaration order, so of two members with the same value
 * NameOf gives the first.
 */
#include "engine/core/Enum.h"

#include <charconv>

namespace engine {
namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

// The pointer leads into Members and is good only while this EnumInfo lives unchanged.
const std::string* EnumInfo::NameOf(std::int64_t value) const {
    for (const auto& [name, v] : Members)
        if (v == value) return &name;
    return nullptr;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : Members)
        if (n == name) return v;
    return std::nullopt;
}

EnumInfo EnumInfo::Parse(std::string_view typeName, std::string_view list) {
    EnumInfo info;
    info.Name = std::string(typeName);
    std::int64_t next = 0;
    while (!list.empty()) {
        auto comma = list.find(',');
        auto item = Trim(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        // A trailing comma leaves an empty item, which must not use up a number.
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string_view name = Trim(item.substr(0, eq));
        if (eq != std::string_view::npos) {
            auto text = Trim(item.substr(eq + 1));
            bool negative = !text.empty() && text.front() == '-';
            if (negative) text.remove_prefix(1);
            int base = 10;
            // from_chars doesn't accept a 0x prefix, so it is removed here. The sign went before
            // it, which lets "-0x10" give -16.
            if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) base = 16, text.remove_prefix(2);
            std::int64_t v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v, base);
            next = negative ? -v : v;
        }
        // Numbers as the language does: "A, B = 4, C" gives 0, 4 and 5.
        info.Members.emplace_back(std::string(name), next);
        ++next;
    }
    return info;
}

}  // namespace engine
