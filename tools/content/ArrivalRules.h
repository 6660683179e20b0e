#pragma once
#include <string>

namespace Tessarn {
class LocationEconomy;
}

namespace content {

/// The new-pet offers of one location economy file (`file` names it in every fault): one arrival
/// ladder for pets whose first rung starts at progress 0, rungs rising in progress within [0, 1]
/// with intervals above 0 that never grow; a worker's wait "PetCheckInWaitTime" of whole seconds,
/// at least 120; and the generation rows: scripted numbers once each and one open row (-1), each
/// with an existing or random preset and ranges [low, high] that the pet's level ladder holds.
void CheckArrivals(const std::string& file, const Tessarn::LocationEconomy& economy);

}  // namespace content
