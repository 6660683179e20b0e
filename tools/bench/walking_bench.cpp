// Walking on the first location's graph of the real game: path requests between points spread
// over the shelter, and eighty characters walking for a frame, each sent on to its next point
// when it arrives. Every allocation is counted: a frame of walking should make none.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/consent/GDPRWindow.h"
#include "game/characters/waypoints/WaypointMovement.h"
#include "game/characters/waypoints/WaypointSystem.h"
#include "game/characters/waypoints/WaypointsContainer.h"
#include "game/framework/services/Get.h"
#include "game/world/locations/LocationLoadService.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {
std::atomic<long> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Tessarn;
constexpr double kStep = 1.0 / 60;
constexpr int kWalkers = 80;

void AcceptConsent() {
    auto& scenes = engine::Application::Current().Scenes();
    for (engine::Scene* scene : {scenes.Active(), &scenes.Persistent()})
        if (scene)
            for (engine::GameObject* root : scene->Roots())
                if (auto* prompt = root->GetComponentInChildren<GDPRWindow>(); prompt && !prompt->IsDestroyed())
                    prompt->OnAcceptClicked();
}

// The game, started and standing in the first location, for the whole run.
struct Game {
    Game() {
        spdlog::set_level(spdlog::level::warn);
        platform::simulated::Options options;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        options.WindowSize = {540, 960};
        sim = std::make_unique<platform::simulated::Simulated>(platform::simulated::MakeSimulatedPlatform(options));
        engine = std::make_unique<engine::Engine>(sim->Device);
        app::StartGame(*engine, app::StartOptions{});
        LocationLoadService* loader = nullptr;
        for (int i = 0; i < 1200 && !(loader && loader->IsLocationLoaded()); ++i) {
            sim->Clock->Advance(kStep);
            engine->PumpInput();
            engine->Frame(kStep, true);
            if (i == 300) AcceptConsent();
            loader = Get::Service<LocationLoadService>();
        }
        waypoints = Get::Service<WaypointSystem>();
        if (waypoints && waypoints->Container())
            for (const auto& node : waypoints->Container()->Waypoints()) points.push_back(node->Position());
    }
    std::unique_ptr<platform::simulated::Simulated> sim;
    std::unique_ptr<engine::Engine> engine;
    WaypointSystem* waypoints = nullptr;
    std::vector<glm::vec3> points;
};

Game& TheGame() {
    static Game game;
    return game;
}

// A spread of points: every 37th node of the list, taken in turn, a little off the node.
glm::vec3 PointNumber(const std::vector<glm::vec3>& points, std::size_t i) {
    return points[(i * 37) % points.size()] + glm::vec3(0.3f, 0.0f, -0.2f);
}

void BM_PathRequest(benchmark::State& state) {
    Game& game = TheGame();
    if (game.points.empty()) {
        state.SkipWithError("the first location's graph did not load");
        return;
    }
    WaypointPath path;
    std::size_t i = 0, nodes = 0;
    game.waypoints->GetPath(PointNumber(game.points, 0), PointNumber(game.points, 1), MapWaypointType::Undefined, path);
    const long before = gAllocations.load();
    for (auto _ : state) {
        game.waypoints->GetPath(PointNumber(game.points, i), PointNumber(game.points, i + 1), MapWaypointType::Undefined,
                                path);
        nodes += path.size();
        ++i;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["nodes"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["graph"] = static_cast<double>(game.points.size());
}
BENCHMARK(BM_PathRequest)->Unit(benchmark::kMicrosecond);

// One frame of eighty walkers; an arrival sends the walker on to its next point.
void BM_EightyWalkersFrame(benchmark::State& state) {
    Game& game = TheGame();
    if (game.points.empty()) {
        state.SkipWithError("the first location's graph did not load");
        return;
    }
    struct Walker {
        std::unique_ptr<WaypointMovement> Movement;
        std::size_t Next = 0;
    };
    std::vector<Walker> walkers(kWalkers);
    long arrivals = 0;
    for (int w = 0; w < kWalkers; ++w) {
        Walker& walker = walkers[w];
        walker.Movement = std::make_unique<WaypointMovement>(PointNumber(game.points, w), 5.0f, game.waypoints, nullptr);
        walker.Next = static_cast<std::size_t>(w) + 1;
    }
    // The arrival callback captures two references, small enough to live inside it; every send
    // after the first of each walker follows an arrival.
    std::function<void(Walker&)> send = [&](Walker& walker) {
        ++arrivals;
        walker.Movement->GoTo(PointNumber(game.points, walker.Next++), [&walker, &send](bool ok) {
            if (ok) send(walker);
        });
    };
    for (Walker& walker : walkers) send(walker);
    // Settle: every walker's buffers reach their working size.
    for (int i = 0; i < 600; ++i)
        for (Walker& walker : walkers) walker.Movement->Update(static_cast<float>(kStep));
    const long before = gAllocations.load();
    const long arrivalsBefore = arrivals;
    for (auto _ : state)
        for (Walker& walker : walkers) walker.Movement->Update(static_cast<float>(kStep));
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(gAllocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["arrivals"] = benchmark::Counter(static_cast<double>(arrivals - arrivalsBefore),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EightyWalkersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
