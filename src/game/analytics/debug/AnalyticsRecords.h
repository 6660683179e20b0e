#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "game/analytics/events/AnalyticsEventData.h"

namespace platform {
class ReportFile;
}

namespace Tessarn {

/// One JSON line of a report file as an event to look at: its "event" field (or the kind of record
/// it is, with its text when it has one: "userProperty: HasNoAds") as the title, prefixed by `source`, and every other field as a value, nested objects
/// flattened to "outer.inner". A line that is not a JSON object yields nothing.
std::vector<AnalyticsEventData> ReadAnalyticsRecords(const platform::ReportFile& file, const std::string& source,
                                                     std::size_t count);

/// The same for one line; false when it is not a JSON object.
bool ParseAnalyticsRecord(const std::string& line, const std::string& source, AnalyticsEventData& record);

}  // namespace Tessarn
