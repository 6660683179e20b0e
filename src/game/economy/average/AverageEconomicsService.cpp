#include "game/economy/average/AverageEconomicsService.h"

#include <memory>

#include "game/framework/services/ExternalServiceFactories.h"

namespace Tessarn {

float AverageEconomicsService::GetOfflineIncomePerGameHour(float hours) const {
    (void)hours;
    return 0;  // UNBUILT
}

std::unique_ptr<Service> MakeAverageEconomicsService() { return std::make_unique<AverageEconomicsService>(); }

}  // namespace Tessarn
