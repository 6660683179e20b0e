// The quest book's evaluation after one game event, over the first location's shipped quest book
// with three quests active (a coins quest, an upgrade quest and a volunteer quest) and the
// location loaded with its buildings, as in play: the event's delivery to the book's tasks and to
// the other services that hear it, each task's check against the buildings and the progress
// shown. Target: at most 50 us.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

template <class T>
std::unique_ptr<Service> Make() {
    return std::make_unique<T>();
}

const ServiceRegistration kServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &Make<GameTimeService>},
    {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
    {"LocationsCacheSystem", {.Priority = 1000}, &Make<LocationsCacheSystem>},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"ProgressWritingService", {.Priority = 1000}, &MakeProgressWritingService},
    {"ServiceBuildingsSystem", {.Priority = 450}, &Make<ServiceBuildingsSystem>},
    {"CurrencySystem", {.Priority = 200}, &Make<CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &Make<BuildingsSystem>},
    {"EnergySystem", {}, &Make<EnergySystem>},
    {"RoomsCapacityCalculationService", {}, &Make<RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &Make<LocationLoadService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"QuestSystem", {}, &Make<QuestSystem>},
};

struct Book {
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    QuestSystem* quests = nullptr;
    BuildingsSystem* buildings = nullptr;

    Book() {
        spdlog::set_level(spdlog::level::off);
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        RegisterLocationClasses(app->Classes());
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        engine::Physics::Install(*app);
        engine::SceneRenderer::RegisterClasses(*app);
        RegisterCameraClasses(app->Classes());
        RegisterLightingClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        quests = Get::Service<QuestSystem>();
        buildings = Get::Service<BuildingsSystem>();
        _model = Get::Service<ProgressSurfingService>()->GetOrCreateLocation("Location1");
        // The first five claimed: the sixth (coins), seventh (an upgrade) and eighth (a volunteer) are active.
        _model->QuestBookModel->CompletedTasks = {"L1_Q01", "L1_Q02", "L1_Q03", "L1_Q04", "L1_Q05"};
        Reload();
    }
    /// Loads the location again: fresh buildings, tasks and counters.
    void Reload() {
        Get::Service<LocationLoadService>()->LoadLocation("Location1", _model);
    }

private:
    engine::Shared<LocationModel> _model;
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
    if (!book.buildings->GetBuildingById("Canteen")) state.SkipWithError("no buildings loaded");
}
// A fixed count keeps the reloads of the whole location, off the clock, to a few dozen.
BENCHMARK(CoinsSpent)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void UpgradeBought(benchmark::State& state) {
    Book book;
    for (auto _ : state)
        EventBuses::Current().Service.Publish(
            EventBuildingUpgraded{.BuildingEconomyId = "L1_Canteen", .UpgradeId = "L1_Canteen_Bowls", .Level = 1});
    state.counters["active"] = static_cast<double>(book.quests->ActiveTasks().size());
}
BENCHMARK(UpgradeBought)->Unit(benchmark::kMicrosecond);

// A purchase sends the upgrade quest over every loaded building and its upgrades: the book's
// costliest answer to one event.
void BuildingPurchased(benchmark::State& state) {
    Book book;
    for (auto _ : state)
        EventBuses::Current().Service.Publish(EventBuildingPurchased{.BuildingId = "Playground", .EconomyId = "L1_Playground"});
    state.counters["active"] = static_cast<double>(book.quests->ActiveTasks().size());
    std::size_t buildings = 0;
    book.buildings->ForeachBuilding([&](const std::string&, Building&) { ++buildings; });
    state.counters["buildings"] = static_cast<double>(buildings);
}
BENCHMARK(BuildingPurchased)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
