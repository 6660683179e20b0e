#pragma once
#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

/// The location's vault: its SafeCapacity stat is the coin cap that income fills up to.
class VaultBuilding : public GenericBuilding<VaultBuildingEconomy, VaultBuildingViewOrigin> {
public:
    using GenericBuilding::GenericBuilding;
};

}  // namespace Tessarn
