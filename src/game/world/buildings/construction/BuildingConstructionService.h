#pragma once
#include <vector>

#include "game/framework/services/Service.h"
#include "game/world/buildings/construction/ConstructionWindowArgs.h"

namespace Tessarn {

class Building;

/// A game service of a feature still to be built; the locator already makes and ticks it.
class BuildingConstructionService : public Service {
public:
    /// One entry per taken construction slot, in slot order.
    std::vector<ConstructionWindowArgs> AllConstructionsArgs() const { return {}; }  // UNBUILT: no slots yet
    /// Starts the construction of the building's next level when a slot, the coins and the
    /// requirements allow it.
    void TryStartNewBuildingUpgradeProcess(Building& building) { (void)building; }  // UNBUILT: constructions
};

}  // namespace Tessarn
