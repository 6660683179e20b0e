// The quest book's evaluation after one game event, over the first location's shipped quest book
// with three quests active (a coins quest, an upgrade quest and a volunteer quest): the event's
// delivery to the book's tasks, each task's check and the progress shown. Target: at most 50 us.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"QuestSystem", {}, &MakeService<QuestSystem>},
};

struct Book {
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    QuestSystem* quests = nullptr;

    Book() {
        Start();
    }
    /// Loads the location again: fresh tasks and counters.
    void Reload() {
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1", .Economy = _economy, .Model = _model});
    }

private:
    engine::Shared<LocationEconomy> _economy;
    engine::Shared<LocationModel> _model;

    void Start() {
        spdlog::set_level(spdlog::level::off);
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        quests = Get::Service<QuestSystem>();
        LocationInfo info;
        info.Id = "Location1";
        info.Economy = "Location1Economy";
        _model = engine::MakeShared<LocationModel>();
        // The first five claimed: the sixth (coins), seventh (an upgrade) and eighth (a volunteer) are active.
        _model->QuestBookModel->CompletedTasks = {"L1_Q01", "L1_Q02", "L1_Q03", "L1_Q04", "L1_Q05"};
        _economy = LocationInfoUtil::GetLocationEconomy<LocationEconomy>(info);
        Reload();
    }
};

void CoinsSpent(benchmark::State& state) {
    Book book;
    int spent = 0;
    for (auto _ : state) {
        EventBuses::Current().Service.Publish(EventCurrencyChanged{.Type = CurrencyType::Soft, .Value = 1000, .PreviousValue = 1001});
        // The coins quest would complete and stop listening: it starts again, off the clock.
        if (++spent == 400) {
            state.PauseTiming();
            book.Reload();
            spent = 0;
            state.ResumeTiming();
        }
    }
    state.counters["active"] = static_cast<double>(book.quests->ActiveTasks().size());
}
BENCHMARK(CoinsSpent)->Unit(benchmark::kMicrosecond);

void UpgradeBought(benchmark::State& state) {
    Book book;
    for (auto _ : state)
        EventBuses::Current().Service.Publish(
            EventBuildingUpgraded{.BuildingEconomyId = "L1_Canteen", .UpgradeId = "L1_Canteen_Bowls", .Level = 1});
    state.counters["active"] = static_cast<double>(book.quests->ActiveTasks().size());
}
BENCHMARK(UpgradeBought)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
