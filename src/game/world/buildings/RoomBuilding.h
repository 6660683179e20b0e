#pragma once
#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

/// A room building: made only from a room economy record, which no location economy holds, so
/// the registry never makes one; the figures that sort buildings by kind still know it.
class RoomBuilding : public GenericBuilding<BaseBuildingEconomy, BuildingViewOrigin> {
public:
    using GenericBuilding::GenericBuilding;
};

}  // namespace Tessarn
