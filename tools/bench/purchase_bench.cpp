// A gem pack bought through the local store: the request, then the frame in which the store's
// delivery is granted, the progress write queued and the store answered. Main-thread time only
// (the writes land on the writer thread, and the store is acknowledged when they have). Target:
// at most 1 ms.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "HeadlessServices.h"
#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/inventory/InventoryService.h"
#include "game/progression/inventory/TokenSystem.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/IapItemsService.h"
#include "game/shop/catalogue/ShopEconomy.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/MainThreadQueue.h"
#include "platform/simulated/SimStore.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

// Measures one purchase on the main thread, from the request event to the granted reward, with
// only the services listed here. The benchmark gives the shop a single pack, announces that the
// progress and a location are loaded, and then repeats the purchase. Events carry the requests,
// and the main-thread queue must be drained by hand for queued work to run. Disk writes and what
// follows them are finished between passes with the clock stopped.
const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"AverageEconomicsService", {}, &MakeService<AverageEconomicsService>},
    {"GameStatisticService", {}, &MakeGameStatisticService},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"RewardArrayApplierService", {}, &MakeService<RewardArrayApplierService>},
    {"InventoryService", {}, &MakeService<InventoryService>},
    {"TokenSystem", {}, &MakeService<TokenSystem>},
    {"IapItemsService", {}, &MakeService<IapItemsService>},
};

void BuyAGemPack(benchmark::State& state) {
    // Must come before the Get::Service calls below, which look up the services it sets up, and
    // must outlive the pointers they return.
    bench::HeadlessServices headless(kServices);
    auto& sim = headless.Sim;
    auto* storage = Get::Service<ProgressStorageService>();
    auto* service = Get::Service<IapItemsService>();

    ShopEconomy economy;
    IapEconomyData pack;
    // The request in the loop names this same id.
    pack.StoreId = "gems_2";
    pack.Price = 4.99f;
    pack.Reward.AddedRewardEntity(engine::MakeShared<CurrencyRewardEntity>(CurrencyType::Hard, 500));
    economy.IapsEconomy.push_back(pack);
    service->LoadItems(economy);
    // Both events are published before the loop, so whatever the services do in answer to them is
    // not timed.
    EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
    EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1"});
    sim.Device.MainThread->RunPending();
    // Taken after the queue is drained, so that writes made by then during the setup are left out
    // of the average.
    const int writes = storage->Store().WriteCount();

    for (auto _ : state) {
        ViewEventBus::Publish(EventRequestPurchaseIapItem{.ItemId = "gems_2"});
        // Publishing alone is not the whole purchase: this runs the work waiting for the main
        // thread, including the delivery from the store.
        sim.Device.MainThread->RunPending();
        // The disk and the acknowledgement that follows it are not main-thread work of the purchase.
        state.PauseTiming();
        // The flush comes first, so that what the finished writes post to the main thread is there
        // for the drain on the next line. Anything left in the queue would be run, and timed, by
        // the next pass.
        sim.Device.Data->Flush();
        sim.Device.MainThread->RunPending();
        state.ResumeTiming();
    }

    // kAvgIterations divides the difference by the number of passes: 2000 writes over 1000
    // purchases would show as 2.
    state.counters["writes"] = benchmark::Counter(static_cast<double>(storage->Store().WriteCount() - writes),
                                                  benchmark::Counter::kAvgIterations);
    // This is a total and not an average: the progress is kept from pass to pass, so it reflects
    // all purchases made in the run.
    state.counters["granted"] = static_cast<double>(storage->ProgressData()->GrantedPurchases.size());
    sim.Device.Data->Flush();
}
BENCHMARK(BuyAGemPack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
