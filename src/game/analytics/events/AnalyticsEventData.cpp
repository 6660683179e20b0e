/*
 * Holds an event's values as a list searched from the front, which keeps the order of setting and
 * keeps names unique as long as values are added through Set.
 */
#include "game/analytics/events/AnalyticsEventData.h"

#include <fmt/format.h>

namespace Tessarn {

void AnalyticsEventData::Set(const std::string& name, AnalyticsValue value) {
    for (auto& [key, held] : Data) {
        if (key == name) {
            held = std::move(value);
            return;
        }
    }
    Data.emplace_back(name, std::move(value));
}

// The pointer leads into Data, so a later Set that appends can make it dangle.
const AnalyticsValue* AnalyticsEventData::Find(const std::string& name) const {
    for (const auto& [key, held] : Data)
        if (key == name) return &held;
    return nullptr;
}

std::string AnalyticsEventData::ValueText(const AnalyticsValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int32_t v) const { return fmt::format("{}", v); }
        // fmt's shortest form, which never uses the locale's decimal sign.
        std::string operator()(float v) const { return fmt::format("{}", v); }
        // float and double have separate overloads because a float widened to double would show
        // its rounding: 0.1f would print as 0.10000000149011612.
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Text{}, value);
}

}  // namespace Tessarn
