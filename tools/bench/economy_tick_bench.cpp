// The economy tick of a location with 40 buildings that each earn and spend: the income paid into
// the wallet and the costs taken, with every listener the game has on those services (at most
// 50 us, no allocation). The "allocs" counter is per tick.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/TimeEvents.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {
// Counts allocations through a replaced global operator new while a small set of economy services
// handles ticks for forty stub buildings. Each building is announced by two events, once as an
// earner and once as a spender, and from then on the bench only publishes the tick. The count is
// sampled after the setup and one untimed tick, so the reported figure covers the timed loop
// alone. The bench owns the buildings and hands out raw pointers, so they must stay alive until
// the unload event has gone out.
std::atomic<long> gAllocations{0};
}

// A request for 0 bytes becomes 1, because malloc(0) may return null while operator new must
// return a usable pointer or throw. Relaxed order is enough: only the total matters, and no other
// data is published through it.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Both forms must be replaced along with operator new, since its memory comes from malloc and has
// to go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Tessarn;

/// A building that earns and pays every tick.
class Building : public IPassiveIncomeObject, public IPeriodicMoneySpendingObject {
public:
    // The amounts are constants, so a building asks the same of the services on each tick and adds
    // almost no cost of its own.
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const override { return ignoreBonuses ? 120.0f : 150.0f; }
    PeriodicMoneySpendingObjectType PeriodicSpendingType() const override { return PeriodicMoneySpendingObjectType::Ads; }
    float GetCurrentHourSpending() const override { return 0.01f; }
    // Agrees with the hourly cost above: 24 hours at 0.01 make 0.24.
    float GetAverageSpendingPerGameDay() const override { return 0.24f; }
    void OnPeriodicSpendingHandled() override { ++Handled; }
    long Handled = 0;
};

const ServiceRegistration kServices[] = {
    {"CurrencySystem", {.Priority = 200}, &MakeService<CurrencySystem>},
    {"PassiveIncomeSystem", {.Priority = 101}, &MakeService<PassiveIncomeSystem>},
    {"PassiveSpendingSystem", {.Priority = 100}, &MakeService<PassiveSpendingSystem>},
    {"EarningsMultiplierService", {}, &MakeService<EarningsMultiplierService>},
};

void BM_EconomyTickOfFortyBuildings(benchmark::State& state) {
    auto simulated = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    engine::Application app{simulated.Device};
    auto& locator = app.Install(std::make_unique<ServiceLocator>());
    locator.Init(kServices);
    if (!locator.IsInited()) state.SkipWithError("the services did not start");
    auto& bus = EventBuses::Current().Service;
    Get::ViewVars().IncomeGenerationDelay = 10;
    Get::Service<EarningsMultiplierService>()->Recompute();
    auto& wallet = *Get::Service<CurrencySystem>();
    // Starts the wallet far above the costs: forty buildings at 0.01 an hour come to 0.4.
    wallet.SetCurrencyUntracked(CurrencyType::Soft, 1e9f);

    // Each building sits in its own heap block, because the events below carry its address; stored
    // by value, the buildings would move whenever the vector grew.
    std::vector<std::unique_ptr<Building>> buildings;
    for (int i = 0; i < 40; ++i) {
        buildings.push_back(std::make_unique<Building>());
        bus.Publish(EventPassiveIncomeObjectAdded{.IncomeObject = buildings.back().get()});
        bus.Publish(EventPeriodicSpendingObjectAdded{.SpendingObject = buildings.back().get()});
    }
    const EventEcoCalculationTime tick;
    bus.Publish(tick);  // the first tick sizes what later ones reuse
    // Read after the setup and the first tick, so that their allocations stay out of the figure.
    long before = gAllocations.load();
    for (auto _ : state) {
        bus.Publish(tick);
        // Makes the compiler treat memory as read and changed here, so that it can't drop or merge
        // writes across passes.
        benchmark::ClobberMemory();
    }
    // The difference is divided by the passes: 3000 allocations over 1000 ticks would show as 3,
    // and a tick that allocates nothing shows as 0.
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    // Must come before the function returns: the buildings were declared after the application, so
    // they are destroyed first, while the services that were given their addresses still exist.
    bus.Publish(EventLocationUnloaded{});
    // Uses one building's count after the loop, so that the callback's increments can't be
    // optimised away as unread.
    benchmark::DoNotOptimize(buildings.front()->Handled);
}
BENCHMARK(BM_EconomyTickOfFortyBuildings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
