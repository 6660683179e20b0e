#pragma once
#include "game/economy/average/AverageEconomicsService.h"

namespace Tessarn {

/// Sets the average economics' figures directly, for tests of the services that read them.
struct AverageEconomicsFigures {
    static void SetIncome(AverageEconomicsService& average, float hourly) { average._currentAverageIncomePerGameHour = hourly; }
    static void SetBaseIncome(AverageEconomicsService& average, float hourly) {
        average._currentBaseAverageIncomePerGameHour = hourly;
    }
};

}  // namespace Tessarn
