#pragma once
#include "game/world/buildings/Building.h"
#include "game/world/buildings/IActiveIncomeObject.h"

namespace Tessarn {

/// The location's car park: visitors pay for their places.
class ParkingBuilding : public Building, public IActiveIncomeObject {
public:
    float GetActiveIncome(bool ignoreBonuses) const override {
        (void)ignoreBonuses;
        return 0;  // UNBUILT: the economy record's base income
    }
};

}  // namespace Tessarn
