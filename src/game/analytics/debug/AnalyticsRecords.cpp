/*
 * Reads the last lines of a report file back into analytics events for display.
 * ReadAnalyticsRecords parses line by line and drops the lines that fail; ParseAnalyticsRecord
 * picks the title and passes the remaining fields to Flatten, which recurses into nested objects
 * and converts the leaves with ValueOf.
 */
#include "game/analytics/debug/AnalyticsRecords.h"

#include <nlohmann/json.hpp>

#include "game/framework/utils/NumberConversion.h"
#include "platform/ReportFile.h"

namespace Tessarn {

namespace {
AnalyticsValue ValueOf(const nlohmann::ordered_json& value) {
    if (value.is_null()) return std::monostate{};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return static_cast<std::int32_t>(value.get<bool>() ? 1 : 0);
    // Integers are tested before is_number, which is true for them too and would store them as
    // doubles.
    if (value.is_number_integer()) return Utils::SaturatingToInt32(static_cast<double>(value.get<std::int64_t>()));
    if (value.is_number()) return value.get<double>();
    // Flatten keeps objects away from here, so an array is what arrives: [1,2] is kept as its JSON
    // text.
    return value.dump();
}

void Flatten(const std::string& prefix, const nlohmann::ordered_json& object, AnalyticsEventData& record) {
    for (const auto& [key, value] : object.items()) {
        // An object "a" holding "b" gives the name "a.b"; an empty nested object adds no value.
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object())
            Flatten(name, value, record);
        else
            record.Set(name, ValueOf(value));
    }
}
}  // namespace

bool ParseAnalyticsRecord(const std::string& line, const std::string& source, AnalyticsEventData& record) {
    const auto json = nlohmann::ordered_json::parse(line, nullptr, false);
    // With exceptions turned off, a parse error gives a discarded value, for which is_object is
    // false. The empty check lets the code below read json.begin(), and record is still untouched
    // when this returns false.
    if (!json.is_object() || json.empty()) return false;
    record = {};
    nlohmann::ordered_json rest = json;
    if (auto title = json.find("event"); title != json.end() && title->is_string()) {
        record.Title = title->get<std::string>();
        rest.erase("event");
        if (auto params = rest.find("params"); params != rest.end() && params->is_object()) {
            Flatten({}, *params, record);
            rest.erase("params");
        }
    } else {
        // A record of another kind ("userProperty", "conversionValue") is named by its kind and, for
        // a text, what it is about.
        const auto& first = json.begin();
        record.Title = first.value().is_string() ? first.key() + ": " + first.value().get<std::string>() : first.key();
    }
    // Fields beside "params" follow its values; one of the same name replaces the value in its
    // place. A record without an "event" text keeps its first field here as well as in the title.
    Flatten({}, rest, record);
    if (!source.empty()) record.Title = source + ": " + record.Title;
    return true;
}

std::vector<AnalyticsEventData> ReadAnalyticsRecords(const platform::ReportFile& file, const std::string& source,
                                                     std::size_t count) {
    std::vector<AnalyticsEventData> records;
    for (const std::string& line : file.LastLines(count)) {
        AnalyticsEventData record;
        if (ParseAnalyticsRecord(line, source, record)) records.push_back(std::move(record));
    }
    return records;
}

}  // namespace Tessarn
