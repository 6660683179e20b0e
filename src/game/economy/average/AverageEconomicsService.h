#pragma once
#include <optional>
#include <string>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// The loaded location's average hourly income and spending, per building and in total.
class AverageEconomicsService : public Service {
public:
    /// The total income per game hour with its bonuses.
    float CurrentAverageIncomePerGameHour = 0;
    void TryRecalculate() {}  // UNBUILT
    /// The building's average income per game hour; none before it has a figure.
    std::optional<float> GetBuildingHourIncome(const std::string& buildingId) const {
        (void)buildingId;
        return std::nullopt;  // UNBUILT
    }
    float GetOfflineIncomePerGameHour(float gameHours) const {
        (void)gameHours;
        return 0;  // UNBUILT
    }
};

}  // namespace Tessarn
