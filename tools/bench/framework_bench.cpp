// Publishing an event to 10 subscribers (no allocation, at most 200 ns) and the per-frame fan-out
// to every game service (at most 5 us). The "allocs" counter is per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Application.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/framework/events/EventBus.h"
#include "game/framework/services/ServiceLocator.h"
#include "platform/Platform.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {
// Holds two benchmarks that share an allocation counter fed by the replaced global operator new.
// One publishes a small event to subscribers whose handler only adds a number, so the time is
// nearly all dispatch. The other starts the game's service table on a simulated platform and calls
// the locator's update directly, without running application frames. Both sample the counter after
// their setup and report the growth divided by the number of passes.
std::atomic<long> gAllocations{0};
}

// The default array and nothrow forms end up here too and are counted; over-aligned requests and
// direct malloc calls are not.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct EventAdopted : Tessarn::EventBase {
    int PetId = 0;
};

class Subscriber : public engine::Lifetime {
public:
    void OnAdopted(const EventAdopted& e) { Sum += e.PetId; }
    long Sum = 0;
};

// The bus is declared before the subscribers, so it outlives them when the function returns.
void BM_PublishToTenSubscribers(benchmark::State& state) {
    Tessarn::EventBus bus;
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    for (int i = 0; i < 10; ++i) {
        // Allocated one by one, because the bound callback keeps the subscriber's address, which
        // must not change as the vector grows.
        subscribers.push_back(std::make_unique<Subscriber>());
        bus.Subscribe<EventAdopted>(engine::Bind<&Subscriber::OnAdopted>(subscribers.back().get()));
    }
    EventAdopted event;
    event.PetId = 1;
    long before = gAllocations.load();
    for (auto _ : state) {
        bus.Publish(event);
        benchmark::ClobberMemory();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    // Reads a sum the handler built up, so that the compiler must keep the additions.
    benchmark::DoNotOptimize(subscribers.front()->Sum);
}
BENCHMARK(BM_PublishToTenSubscribers);

void BM_FanOutToEveryService(benchmark::State& state) {
    auto simulated = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    engine::Application app{simulated.Device};
    // A player who has answered the consent prompt: the services start at once.
    simulated.Device.Prefs->SetInt(Tessarn::GDPRService::GDPR_Key, 1);
    auto& locator = app.Install(std::make_unique<Tessarn::ServiceLocator>());
    locator.Init(Tessarn::GameServices());
    if (!locator.IsInited()) state.SkipWithError("the services did not start");
    // A plain counter, not averaged over the passes, so it shows the number of services as it
    // stands.
    state.counters["services"] = static_cast<double>(locator.Services().size());
    float total = 0;
    // No update runs before this sample, so what the first pass allocates is counted: 50
    // allocations there and none later give 0.05 over 1000 passes.
    long before = gAllocations.load();
    for (auto _ : state) {
        // Advances the running time by the same step that is passed as the delta, as a steady 60
        // frames a second would; 60 passes add up to about one second.
        total += 1.0f / 60;
        locator.OnUpdate(1.0f / 60, total);
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FanOutToEveryService);

}  // namespace

BENCHMARK_MAIN();
