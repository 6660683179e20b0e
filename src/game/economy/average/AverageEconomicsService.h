#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Average income and spending of the loaded location.
class AverageEconomicsService : public Service {
public:
    /// Coins per game hour earned while the game is closed, for `hours` hours.
    float GetOfflineIncomePerGameHour(float hours) const;
};

}  // namespace Tessarn
