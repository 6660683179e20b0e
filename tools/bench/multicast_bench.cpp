// Raising a notification to 1 and to 100 listeners. Targets: no allocation, at most 10 ns a listener.
// Every allocation of the program is counted, so the "allocations" counter is per notification.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Multicast.h"

namespace {

// Measures what one Multicast notification costs in time and in heap allocations. The replaced
// operator new at the end raises this count, and Dispatch compares its value before and after the
// timed loop. Each benchmark runs Dispatch with one way of adding listeners, as a member function
// or as a bound delegate.
std::atomic<long> gAllocations{0};

struct Counter : engine::Lifetime {
    long Total = 0;
    void Add(int amount) { Total += amount; }
};

void Dispatch(benchmark::State& state, bool bound) {
    const auto listeners = static_cast<std::size_t>(state.range(0));
    // Each Counter has its own allocation, so the raw pointers given to the listeners stay valid
    // when the vector grows. Declared before the multicast, the counters also outlive it.
    std::vector<std::unique_ptr<Counter>> counters;
    engine::Multicast<int> changed;
    for (std::size_t i = 0; i < listeners; ++i) {
        counters.push_back(std::make_unique<Counter>());
        Counter* counter = counters.back().get();
        if (bound)
            changed.Add(engine::Delegate<void(int)>::Bound(engine::Ref<Counter>(counter),
                                                           [counter](int amount) { counter->Add(amount); }));
        else
            changed.Add<&Counter::Add>(counter);
    }
    // One call before the baseline is read keeps any first-call work out of the figures. It also
    // accounts for the extra 1 in the check at the end.
    changed.Invoke(1);
    const long before = gAllocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        changed.Invoke(1);
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    const double notifications = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(gAllocations.load() - before) / notifications;
    // For example, 1000 notifications to 100 listeners in 500000 ns give 5 ns. The listener count
    // must not be zero, here or for front() below.
    state.counters["nsPerListener"] = spent.count() / (notifications * static_cast<double>(listeners));
    if (counters.front()->Total != static_cast<long>(state.iterations()) + 1) state.SkipWithError("a call was lost");
}

void BM_MulticastMember(benchmark::State& state) { Dispatch(state, false); }
void BM_MulticastBound(benchmark::State& state) { Dispatch(state, true); }

}  // namespace

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for a size of zero, which would be mistaken for a lack of memory, so
    // at least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK(BM_MulticastMember)->Arg(1)->Arg(100);
BENCHMARK(BM_MulticastBound)->Arg(1)->Arg(100);
BENCHMARK_MAIN();
