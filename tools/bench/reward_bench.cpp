// Granting one reward of all eleven kinds through reward granting, with the progress of a new
// game written at once as granting does. Target: at most 0.2 ms.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

#include "HeadlessServices.h"
#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/cards/CardChestService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/shop/managers/PaidOfferService.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;
using engine::MakeShared;
using engine::Shared;

// Measures the granting of one reward list that holds an entry of each kind, with only the
// services listed here. The list is built once before the loop, and the applier is given the same
// entries on each pass. The progress is not reset in between, so later passes work on what the
// earlier ones left behind. Two counters then report the writes for each pass and the number of
// inventory entries at the end.
const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"AverageEconomicsService", {}, &MakeService<AverageEconomicsService>},
    {"CardChestService", {}, &MakeService<CardChestService>},
    {"PaidOfferService", {}, &MakeService<PaidOfferService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
    {"InventoryService", {}, &MakeService<InventoryService>},
    {"TokenSystem", {}, &MakeService<TokenSystem>},
};

// Returns the concrete type and not the common base, so that the caller can still set fields that
// only this kind has. T needs a default constructor and SetAmount.
template <class T>
Shared<T> Entry(std::int32_t amount) {
    auto entry = MakeShared<T>();
    entry->SetAmount(amount);
    return entry;
}

// Entries with fields of their own are made first as named variables and filled in, while the rest
// are created directly in the list. All are converted to the shared base type on return. The order
// of the list is the order in which the applier receives them.
std::vector<Shared<RewardDataEntity>> RewardOfElevenKinds() {
    auto card = Entry<CardRewardEntity>(5);
    card->Card = CardType::Hall_volunteer_1;
    auto hours = Entry<SoftCurrencyInHRewardEntity>(1);
    hours->AmountOfTime = 60;
    auto building = Entry<BuildingRewardEntity>(1);
    building->EconomyId = "Bedroom";
    auto upgrade = Entry<UpgradeRewardEntity>(2);
    // The upgrade names the same building as the entry before it, which comes earlier in the list.
    upgrade->EconomyId = "Bedroom";
    upgrade->UpgradeId = "Bed";
    auto tokens = Entry<TokenRewardEntity>(3);
    tokens->Type = TokenType::Piastres;
    // The currency entry takes its type and amount in the constructor, so it does not go through
    // Entry.
    return {MakeShared<CurrencyRewardEntity>(CurrencyType::Soft, 500),
            Entry<CardChestRewardEntity>(1),
            card,
            hours,
            Entry<ManagerRewardEntity>(1),
            building,
            upgrade,
            Entry<UpgradeAllGemObjectsRewardEntity>(1),
            Entry<PiggyBankRewardEntity>(1),
            tokens,
            Entry<AdoptionPassRewardEntity>(1)};
}

void GrantARewardOfElevenKinds(benchmark::State& state) {
    // The pass entry is refused with a logged line each time; the log is not what is measured.
    bench::HeadlessServices headless(kServices);
    // Both pointers come from the services that headless set up, so they are valid only while it
    // lives.
    auto* applier = Get::Service<RewardArrayApplierService>();
    auto* storage = Get::Service<ProgressStorageService>();
    const auto reward = RewardOfElevenKinds();
    // Writes made during the setup are excluded by counting from here.
    const int writes = storage->Store().WriteCount();

    // Only ApplyReward is timed. Neither the main-thread queue nor the disk is flushed in the
    // loop, so work that granting puts off is not waited for.
    for (auto _ : state) applier->ApplyReward(reward);

    // The average over the passes: 300 more writes after 300 grants would show as 1.
    state.counters["writes"] = benchmark::Counter(static_cast<double>(storage->Store().WriteCount() - writes),
                                                  benchmark::Counter::kAvgIterations);
    // Read once after the last pass, so it counts the inventory entries left by all grants
    // together, not those added by one.
    state.counters["held"] = static_cast<double>(storage->ProgressData()->InventoryItems.size());
}
BENCHMARK(GrantARewardOfElevenKinds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
