#include "game/framework/services/ExternalServiceFactories.h"
#include "game/framework/services/Service.h"

// Stand-ins for the saved-progress and economy services until their own classes define the
// factories; this file goes when they do.

namespace Tessarn {
namespace {

class ProgressValidationService final : public Service {};  // UNBUILT
class GameStatisticService final : public Service {};  // UNBUILT
class ProgressSurfingService final : public Service {};  // UNBUILT
class ProgressWritingService final : public Service {};  // UNBUILT
class CurrencySystem final : public Service {};  // UNBUILT
class PassiveIncomeSystem final : public Service {};  // UNBUILT
class PassiveSpendingSystem final : public Service {};  // UNBUILT
class AverageEconomicsService final : public Service {};  // UNBUILT
class CurrencyCapacityService final : public Service {};  // UNBUILT
class EarningsMultiplierService final : public Service {};  // UNBUILT
class HardCurrencySkipService final : public Service {};  // UNBUILT
class NotEnoughCurrencyService final : public Service {};  // UNBUILT
class OfflineIncomeTimingService final : public Service {};  // UNBUILT
class PeriodicSoftCurrencyRewardSystem final : public Service {};  // UNBUILT
class AverageEconomicsViewService final : public Service {};  // UNBUILT
class ProgressStorageService final : public Service {};  // UNBUILT
class RewardArrayApplierService final : public Service {};  // UNBUILT
class CloudStorageService final : public Service {};  // UNBUILT
class OfflineService final : public Service {};  // UNBUILT
class OfflineIncomeSystem final : public Service {};  // UNBUILT

}  // namespace

std::unique_ptr<Service> MakeProgressValidationService() { return std::make_unique<ProgressValidationService>(); }
std::unique_ptr<Service> MakeGameStatisticService() { return std::make_unique<GameStatisticService>(); }
std::unique_ptr<Service> MakeProgressSurfingService() { return std::make_unique<ProgressSurfingService>(); }
std::unique_ptr<Service> MakeProgressWritingService() { return std::make_unique<ProgressWritingService>(); }
std::unique_ptr<Service> MakeCurrencySystem() { return std::make_unique<CurrencySystem>(); }
std::unique_ptr<Service> MakePassiveIncomeSystem() { return std::make_unique<PassiveIncomeSystem>(); }
std::unique_ptr<Service> MakePassiveSpendingSystem() { return std::make_unique<PassiveSpendingSystem>(); }
std::unique_ptr<Service> MakeAverageEconomicsService() { return std::make_unique<AverageEconomicsService>(); }
std::unique_ptr<Service> MakeCurrencyCapacityService() { return std::make_unique<CurrencyCapacityService>(); }
std::unique_ptr<Service> MakeEarningsMultiplierService() { return std::make_unique<EarningsMultiplierService>(); }
std::unique_ptr<Service> MakeHardCurrencySkipService() { return std::make_unique<HardCurrencySkipService>(); }
std::unique_ptr<Service> MakeNotEnoughCurrencyService() { return std::make_unique<NotEnoughCurrencyService>(); }
std::unique_ptr<Service> MakeOfflineIncomeTimingService() { return std::make_unique<OfflineIncomeTimingService>(); }
std::unique_ptr<Service> MakePeriodicSoftCurrencyRewardSystem() { return std::make_unique<PeriodicSoftCurrencyRewardSystem>(); }
std::unique_ptr<Service> MakeAverageEconomicsViewService() { return std::make_unique<AverageEconomicsViewService>(); }
std::unique_ptr<Service> MakeProgressStorageService() { return std::make_unique<ProgressStorageService>(); }
std::unique_ptr<Service> MakeRewardArrayApplierService() { return std::make_unique<RewardArrayApplierService>(); }
std::unique_ptr<Service> MakeCloudStorageService() { return std::make_unique<CloudStorageService>(); }
std::unique_ptr<Service> MakeOfflineService() { return std::make_unique<OfflineService>(); }
std::unique_ptr<Service> MakeOfflineIncomeSystem() { return std::make_unique<OfflineIncomeSystem>(); }

}  // namespace Tessarn
