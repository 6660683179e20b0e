#pragma once
#include <tsl/ordered_map.h>

#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

/// The location's income and spending per game day, as the daily balance shows them.
struct ViewAverageEconomics {
    float RoomsIncomePerDay = 0;
    float ServicesIncomePerDay = 0;
    float ParkingIncomePerDay = 0;
    float SalarySpendingPerDay = 0;
    float DailyBalance = 0;
    tsl::ordered_map<BuildingType, float> SeparateServicesIncomePerDay;
};

}  // namespace Tessarn
