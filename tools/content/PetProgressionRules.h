#pragma once
#include <string>

namespace Tessarn {
class LocationEconomy;
}

namespace content {

/// The pets' progression of one location economy file (`file` names it in every fault): presets
/// numbered 0, 1, ... in list order, levels 1, 2, ... without gaps, every task served by a
/// building of the location (the pills by their tokens) with a target above 0, upgrade prices in
/// coins or gems that rise level by level and that the vault can hold, and adoption income bounds.
void CheckPetProgression(const std::string& file, const Tessarn::LocationEconomy& economy);

}  // namespace content
