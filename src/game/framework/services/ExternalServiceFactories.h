#pragma once
#include <memory>
#include <string_view>

namespace Tessarn {

class Service;

// The saved-progress and economy services are made through these factories, each defined beside
// its class under game/progress/ and game/economy/.
std::unique_ptr<Service> MakeProgressValidationService();
std::unique_ptr<Service> MakeGameStatisticService();
std::unique_ptr<Service> MakeProgressSurfingService();
std::unique_ptr<Service> MakeProgressWritingService();
std::unique_ptr<Service> MakeCurrencySystem();
std::unique_ptr<Service> MakePassiveIncomeSystem();
std::unique_ptr<Service> MakePassiveSpendingSystem();
std::unique_ptr<Service> MakeAverageEconomicsService();
std::unique_ptr<Service> MakeCurrencyCapacityService();
std::unique_ptr<Service> MakeEarningsMultiplierService();
std::unique_ptr<Service> MakeHardCurrencySkipService();
std::unique_ptr<Service> MakeNotEnoughCurrencyService();
std::unique_ptr<Service> MakeOfflineIncomeTimingService();
std::unique_ptr<Service> MakePeriodicSoftCurrencyRewardSystem();
std::unique_ptr<Service> MakeAverageEconomicsViewService();
std::unique_ptr<Service> MakeProgressStorageService();
std::unique_ptr<Service> MakeRewardArrayApplierService();
std::unique_ptr<Service> MakeCloudStorageService();
std::unique_ptr<Service> MakeOfflineService();
std::unique_ptr<Service> MakeOfflineIncomeSystem();

/// Selects the economy files' A/B group from the "EconomyAB" text (a member name or a number; any
/// other text selects GroupA with a warning). Defined beside the economy file loader.
void SelectEconomyGroup(std::string_view economyAbText);

}  // namespace Tessarn
