#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tessarn {

/// One value of an analytics event: a 32-bit integer, a single float, a double, a text, or missing.
using AnalyticsValue = std::variant<std::monostate, std::int32_t, float, double, std::string>;

/// One analytics event: its name and its named values in the order they were set.
struct AnalyticsEventData {
    std::string Title;
    std::vector<std::pair<std::string, AnalyticsValue>> Data;

    /// Sets a value; a name already present keeps its place and takes the new value.
    void Set(const std::string& name, AnalyticsValue value);
    /// The value of `name`, or null.
    const AnalyticsValue* Find(const std::string& name) const;

    /// A value as text: integers in decimal, fractions with "." and no more digits than they need,
    /// texts as they are, a missing value empty.
    static std::string ValueText(const AnalyticsValue& value);
};

}  // namespace Tessarn
