#pragma once
#include "game/world/buildings/Building.h"

namespace Tessarn {

/// The location's vault: its SafeCapacity stat is the coin cap that income fills up to.
class VaultBuilding : public Building {};

}  // namespace Tessarn
