/*
 * Enters the economy services into the game's service table, each under a text name with a number
 * and, for some, an explicit priority. The average figures depend on several of these rows:
 * AverageEconomicsService looks up the passive income and spending systems, and
 * AverageEconomicsViewService looks up AverageEconomicsService.
 */
#include "game/economy/EconomyServices.h"

#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/average/AverageEconomicsViewService.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/economy/income/PeriodicSoftCurrencyRewardSystem.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/offline/OfflineIncomeTimingService.h"
#include "game/economy/offline/OfflineService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/wallet/CurrencyCapacityService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/economy/wallet/HardCurrencySkipService.h"
#include "game/economy/wallet/NotEnoughCurrencyService.h"
#include "game/framework/services/ServiceRegistration.h"

namespace Tessarn {

// The rows stand in ascending order of their number, from 170 to 1210. The explicit priorities
// fall along the same order: 200, 101, 100, -75, -100. A new row should keep to the ascending
// order.
void RegisterEconomyServices(ServiceTable& table) {
    table.Add<CurrencySystem>("CurrencySystem", 170, {.Priority = 200});
    table.Add<PassiveIncomeSystem>("PassiveIncomeSystem", 190, {.Priority = 101});
    table.Add<PassiveSpendingSystem>("PassiveSpendingSystem", 200, {.Priority = 100});
    table.Add<AverageEconomicsService>("AverageEconomicsService", 520);
    table.Add<CurrencyCapacityService>("CurrencyCapacityService", 580);
    table.Add<EarningsMultiplierService>("EarningsMultiplierService", 590);
    table.Add<HardCurrencySkipService>("HardCurrencySkipService", 610);
    table.Add<NotEnoughCurrencyService>("NotEnoughCurrencyService", 620);
    table.Add<OfflineIncomeTimingService>("OfflineIncomeTimingService", 630);
    table.Add<PeriodicSoftCurrencyRewardSystem>("PeriodicSoftCurrencyRewardSystem", 810);
    // This service looks up AverageEconomicsService once, in its Init, and follows nothing when
    // the lookup gives null, so the row for AverageEconomicsService has to stay in the table.
    table.Add<AverageEconomicsViewService>("AverageEconomicsViewService", 890);
    table.Add<RewardArrayApplierService>("RewardArrayApplierService", 1030);
    table.Add<OfflineService>("OfflineService", 1190, {.Priority = -75});
    table.Add<OfflineIncomeSystem>("OfflineIncomeSystem", 1210, {.Priority = -100});
}

}  // namespace Tessarn
