/*
 * Turns configuration text into an economy group, and a group into the name of its folder.
 */
#include "game/economy/ABGroup.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Tessarn {

std::optional<ABGroup> ParseAbGroup(std::string_view text) {
    if (auto named = engine::ParseEnum<ABGroup>(text)) return named;
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be consumed: "2" gives GroupC and "7" an unnamed group 7, while "2x" and
    // an empty text give none.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return static_cast<ABGroup>(number);
}

ABGroup ParseAbGroupOrA(std::string_view text, std::string_view where) {
    if (auto group = ParseAbGroup(text)) return *group;
    engine::Log::Warning("[Economy] {}: \"{}\" names no economy group; GroupA is used", where, text.substr(0, 100));
    return ABGroup::GroupA;
}

std::string AbGroupFolder(ABGroup group) {
    // Empty (-1) shares the folder of GroupA, so this case must come before the lookup by name.
    if (group == ABGroup::Empty || group == ABGroup::GroupA) return "GroupA";
    const std::string* name = engine::EnumOf<ABGroup>().NameOf(static_cast<std::int64_t>(group));
    return name ? *name : std::string();
}

}  // namespace Tessarn
