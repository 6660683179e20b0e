#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class Building;

/// Buying the location's buildings.
class BuildingPurchaseService : public Service {
public:
    /// Whether `building` can be bought now: not open yet, and its price within the coins.
    bool ReadyToBeBuild(const Building& building) const {
        (void)building;
        return false;  // UNBUILT: prices come with the buildings' view-models
    }
    // UNBUILT: the purchase itself
};

}  // namespace Tessarn
