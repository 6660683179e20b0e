/*
 * Supplies service classes that add nothing to Service, with one factory for each. A service made
 * here takes the locator's calls through the empty virtual methods of the base: its PreInit never
 * raises the start-up lock, so it cannot delay Init for the others, and its updates have no
 * effect.
 */
#include "game/framework/services/ExternalServiceFactories.h"
#include "game/framework/services/Service.h"

// Stand-ins for the saved-progress and economy services and the economy group hook of the configuration
// until their own files define them; each line goes when its definition comes.

namespace Tessarn {
namespace {

// Each service has a class of its own because the locator keys its lookup by the object's dynamic
// type; objects of one shared class would collapse into a single entry. The unnamed namespace
// keeps the types local to this file, so other code handles them as Service.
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
class RewardArrayApplierService final : public Service {};  // UNBUILT
class OfflineService final : public Service {};  // UNBUILT
class OfflineIncomeSystem final : public Service {};  // UNBUILT

}  // namespace

// The factories stand outside the unnamed namespace so that other files can link to them. Their
// signature is that of ServiceTable::MakeFunction, and the caller owns the result, which Service's
// virtual destructor lets it delete through the base pointer.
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
std::unique_ptr<Service> MakeRewardArrayApplierService() { return std::make_unique<RewardArrayApplierService>(); }
std::unique_ptr<Service> MakeOfflineService() { return std::make_unique<OfflineService>(); }
std::unique_ptr<Service> MakeOfflineIncomeSystem() { return std::make_unique<OfflineIncomeSystem>(); }

}  // namespace Tessarn
