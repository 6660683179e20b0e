#pragma once
#include <functional>
#include <string>

#include "tools/content/RewardIds.h"

namespace content {

/// Whether the sheet holds the text key.
using TextLookup = std::function<bool(const std::string& sheet, const std::string& key)>;

/// The volunteer cards of each global economy file: every card kind once; levels from 0 without
/// gaps, 10 to 15 rows; working and walking speeds above 0 that rise; upgrade prices in coins or
/// gems that rise while a row still takes shards; biography lines on several rows; one acting bonus
/// type and one list of existing building-upgrade ids per card; names and biographies in the sheet
/// Characters. Each fault is one line naming the file and the place.
void CheckCards(const GlobalFiles& globals, const LocationFiles& locations, const TextLookup& hasText);

}  // namespace content
