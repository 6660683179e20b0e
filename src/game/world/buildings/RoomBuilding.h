#pragma once
#include "game/world/buildings/Building.h"

namespace Tessarn {

/// A room building, made only from a room economy record.
class RoomBuilding : public Building {};

}  // namespace Tessarn
