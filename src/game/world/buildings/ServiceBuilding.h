#pragma once
#include "game/framework/time/GameDayTime.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/IActiveIncomeObject.h"

namespace Tessarn {

/// A building where pets are looked after (reception, canteen, bedroom, ...), open in its working hours.
class ServiceBuilding : public Building, public IActiveIncomeObject {
public:
    /// The service it gives: its economy record's type.
    BuildingType ServiceType = BuildingType::Reception;

    float GetActiveIncome(bool ignoreBonuses) const override {
        (void)ignoreBonuses;
        return 0;  // UNBUILT: the income stat and the earnings multiplier
    }
    /// Its economy record's daily working hours.
    virtual GameDayTimeInterval WorkingHours() const { return {}; }  // UNBUILT: the economy record
};

}  // namespace Tessarn
