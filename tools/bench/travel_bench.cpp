// Travel between the first two locations of the real game on the simulated device at a phone's
// size: the frame that unloads the old location and loads the new one, then the new location's
// first drawn frame. Target: at most 300 ms. Each round goes the other way, after the developer's
// unlock opens both again.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameStart.h"
#include "engine/Engine.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/consent/GDPRWindow.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationPurchasingSystem.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;
constexpr double kStep = 1.0 / 60;

// A new player is asked for consent before anything loads: the bench accepts, as a player would.
void AcceptConsent() {
    auto& scenes = engine::Application::Current().Scenes();
    for (engine::Scene* scene : {scenes.Active(), &scenes.Persistent()})
        if (scene)
            for (engine::GameObject* root : scene->Roots())
                if (auto* prompt = root->GetComponentInChildren<GDPRWindow>(); prompt && !prompt->IsDestroyed())
                    prompt->OnAcceptClicked();
}

void BM_TravelBetweenLocations(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    platform::simulated::Options options;
    options.AssetsRoot = SHELTER_ASSETS_DIR;
    options.WindowSize = {540, 960};
    auto sim = platform::simulated::MakeSimulatedPlatform(options);
    {
        engine::Engine game(sim.Device);
        app::StartGame(game, app::StartOptions{});
        auto frame = [&] {
            sim.Clock->Advance(kStep);
            game.PumpInput();
            game.Frame(kStep, true);
            if (game.Graphics()) game.Graphics()->Finish();
        };
        LocationLoadService* loader = nullptr;
        for (int i = 0; i < 1200 && !(loader && loader->IsLocationLoaded()); ++i) {
            frame();
            if (i == 300) AcceptConsent();
            loader = Get::Service<LocationLoadService>();
        }
        if (!loader || !loader->IsLocationLoaded()) {
            state.SkipWithError("the first location did not load");
            return;
        }
        for (int i = 0; i < 60; ++i) frame();
        for (auto _ : state) {
            const std::string to = loader->CurrentLocationId() == "Location1" ? "Location2" : "Location1";
            Get::Service<LocationPurchasingSystem>()->ForceUnlockAllLocations();
            ViewEventBus::Publish(EventRequestLocationTravel{.LocationId = to});
            frame();  // the loading screen's frame
            const auto start = std::chrono::steady_clock::now();
            frame();  // unload and load
            frame();  // the first frame of the new location
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            if (loader->CurrentLocationId() != to) {
                state.SkipWithError("the travel did not arrive");
                break;
            }
        }
    }
}
BENCHMARK(BM_TravelBetweenLocations)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
