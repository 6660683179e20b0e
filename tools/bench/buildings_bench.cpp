// Buying a building of the first location and raising it a level, each with its save queued, on
// the real designer data with the services that hear it; and the same through the construction
// road (the purchase request, the level-up request, the finish). Target: at most 0.2 ms each.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/construction/BuildingConstructTimer.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/CameraClasses.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingLevelUpService.h"
#include "game/world/buildings/BuildingPurchaseService.h"
#include "game/world/buildings/BuildingRequestEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/construction/BuildingConstructionService.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;

// Builds a service that needs no constructor arguments and returns it as the base type, so that
// the address of each instance fits the factory column of the table below. The progress services
// come from factories of their own instead.
template <class T>
std::unique_ptr<Service> Make() {
    return std::make_unique<T>();
}

// Whatever this file fetches with Get::Service needs a row here. A row that is not fetched by name
// may still matter: the request benchmarks only publish events and rely on the running services to
// hear them.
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
    {"AdsOfferService_VipCampaign", {}, &Make<AdsOfferService_VipCampaign>},
    {"EnergySystem", {}, &Make<EnergySystem>},
    {"RoomsCapacityCalculationService", {}, &Make<RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &Make<LocationLoadService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
    {"BuildingConstructionService", {}, &Make<BuildingConstructionService>},
    {"BuildingLevelUpService", {}, &Make<BuildingLevelUpService>},
    {"BuildingPurchaseService", {}, &Make<BuildingPurchaseService>},
};

// One application without graphics that holds the loaded first location. `app` is built on
// `sim.Device` and declared after `sim`, so it is destroyed first. `buildings` and `storage` are
// borrowed from the service locator and are valid only while `app` lives.
struct Shelter {
    Shelter() {
        // Lines below warning level are dropped, so writing them does not count in the measured
        // times, while warnings still show.
        spdlog::set_level(spdlog::level::warn);
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        // The class registrations come before the location is loaded, because its templates are
        // built from components of these classes.
        RegisterLocationClasses(app->Classes());
        // The countdown over a building under construction is an interface view.
        engine::RegisterUiClasses(app->Classes());
        RegisterWindowClasses(app->Classes());
        engine::Physics::Install(*app);
        // There is no renderer on this device, so only the scene classes are registered and no
        // scene renderer is installed.
        engine::SceneRenderer::RegisterClasses(*app);
        RegisterCameraClasses(app->Classes());
        RegisterLightingClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        // Starts the services. Each Get::Service call below depends on this having run.
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        // The location's progress is found or created first and then handed to the load. The
        // benchmarks look up the canteen by id, so the load has to be finished before any of them
        // starts.
        Get::Service<LocationLoadService>()->LoadLocation(
            "Location1", Get::Service<ProgressSurfingService>()->GetOrCreateLocation("Location1"));
        buildings = Get::Service<BuildingsSystem>();
        storage = Get::Service<ProgressStorageService>();
        // The game's window manager and the layer of the countdowns over buildings, as the
        // gameplay scene holds them.
        engine::Scene& scene = app->Scenes().Persistent();
        scene.CreateObject("PopupManager").AddComponent<Tessarn::PopupSystem::PopupManager>();
        auto& layer = scene.CreateObject("ConstructionTimers");
        layer.AddComponent<engine::RectTransform>();
        layer.AddComponent<BuildingConstructTimersLayer>();
    }
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    BuildingsSystem* buildings = nullptr;
    ProgressStorageService* storage = nullptr;
};

// The shelter is built on the first call, which each benchmark makes before its timed loop, so the
// loading is not measured. All benchmarks share the one instance, and the library may run a
// benchmark function several times, so each pass must first put the canteen into the state it
// needs.
Shelter& TheShelter() {
    static Shelter shelter;
    return shelter;
}

/// Puts the canteen back to not bought, outside the timing.
void Unbuy(Building& canteen) {
    canteen.SetLevel(0);
    canteen.Close();
}

// Buys straight through the buildings system, with no request and no construction. The building is
// looked up by its building id, "Canteen", but bought by its economy id, "L1_Canteen".
void BuyABuilding(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    for (auto _ : state) {
        state.PauseTiming();
        Unbuy(*canteen);
        state.ResumeTiming();
        shelter.buildings->BuyBuilding("L1_Canteen");
    }
    // Checked once after the loop, so the level is that of the last pass. It turns a purchase that
    // did nothing into an error instead of a very fast result.
    if (canteen->Level() != 1 || !shelter.storage->Store().HighPriorityPending()) state.SkipWithError("not bought");
}
BENCHMARK(BuyABuilding)->Unit(benchmark::kMicrosecond);

void LevelABuildingUp(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass climbs from 1 to 2. Without this reset the level would go on from the pass
        // before, and the check for exactly 2 would fail.
        canteen->SetLevel(1);
        state.ResumeTiming();
        canteen->DoLevelUp();
    }
    if (canteen->Level() != 2 || !shelter.storage->Store().HighPriorityPending()) state.SkipWithError("not raised");
}
BENCHMARK(LevelABuildingUp)->Unit(benchmark::kMicrosecond);

/// Ends the running construction of the building outside the timing, as the countdown would.
void Unbuild(Building& building) {
    auto* construction = Get::Service<BuildingConstructionService>();
    // There is no slot on the first pass or after a finish, and then there is nothing to end.
    if (construction->SlotById(building.BuildingId)) {
        building.GetViewOrigin()->ConstructionTimer.SetValue(0);
        construction->DoUpgradeBuilding(building.BuildingId);
    }
    // Cleared even when no slot was found, so that a non-zero end time seen later was set by a new
    // construction.
    building.Model->UpgradeEndUnixTime = 0;
}

// Sets the balance rather than adding to it, so every pass starts with the same sum however much
// earlier ones spent.
void Rich() { Get::Service<CurrencySystem>()->SetCurrencyUntracked(CurrencyType::Soft, 1e9f); }

void StartAPurchaseConstruction(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    for (auto _ : state) {
        state.PauseTiming();
        // Has to come before Unbuy: ending a construction raises the level, which Unbuy then puts
        // back to 0.
        Unbuild(*canteen);
        Unbuy(*canteen);
        Rich();
        // Saves what the preparation changed while the timing is paused, so that the save found
        // pending at the end comes from the request.
        shelter.storage->Store().ForceSaveProgress();
        state.ResumeTiming();
        // No frame is run between this and the check, so the construction has to start inside
        // Publish to be timed and seen.
        ViewEventBus::Publish(EventRequestPurchaseBuilding{.EconomyId = "L1_Canteen"});
    }
    // The building must be under construction with an end time set. The save is expected in the
    // interval queue here, not in the high priority one that the direct purchase checks.
    if (canteen->State() != BuildingState::Constructing || canteen->Model->UpgradeEndUnixTime == 0 ||
        !shelter.storage->Store().IntervalPending())
        state.SkipWithError("not started");
}
BENCHMARK(StartAPurchaseConstruction)->Unit(benchmark::kMicrosecond);

void StartALevelUpConstruction(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    for (auto _ : state) {
        state.PauseTiming();
        Unbuild(*canteen);
        // Follows Unbuild for the same reason as in the purchase: a construction left from the
        // last pass ends at level 2, and this brings it back to 1. The request below names the
        // building id, not the economy id.
        canteen->SetLevel(1);
        Rich();
        shelter.storage->Store().ForceSaveProgress();
        state.ResumeTiming();
        ViewEventBus::Publish(EventRequestTryingBuildingLevelUp{.BuildingId = "Canteen"});
    }
    if (canteen->State() != BuildingState::Constructing || !shelter.storage->Store().IntervalPending())
        state.SkipWithError("not started");
}
BENCHMARK(StartALevelUpConstruction)->Unit(benchmark::kMicrosecond);

/// The canteen's level-up to level 2 started and saved, with the timing paused around it; `due`
/// makes its end due the way the measured finish expects.
template <class Due>
void StartCanteenLevelUp(benchmark::State& state, Shelter& shelter, Building& canteen,
                         BuildingConstructionService& construction, Due due) {
    state.PauseTiming();
    Unbuild(canteen);
    canteen.SetLevel(1);
    Rich();
    // Calls the service directly instead of publishing a request, since only the finish is
    // measured.
    construction.TryStartNewBuildingUpgradeProcess(canteen);
    // Runs after the start, because starting sets the end of the construction and would overwrite
    // a due value set earlier.
    due();
    shelter.storage->Store().ForceSaveProgress();
    state.ResumeTiming();
}

// Measures the finish alone: the countdown is put to 0 and the service is told to complete the
// building, without going through the clock.
void FinishAConstruction(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    auto* construction = Get::Service<BuildingConstructionService>();
    for (auto _ : state) {
        StartCanteenLevelUp(state, shelter, *canteen, *construction,
                            [&] { canteen->GetViewOrigin()->ConstructionTimer.SetValue(0); });
        construction->DoUpgradeBuilding("Canteen");
    }
    // Level 2 shows that the upgrade was applied, and a zero end time that the construction was
    // closed.
    if (canteen->Level() != 2 || canteen->Model->UpgradeEndUnixTime != 0 || !shelter.storage->Store().IntervalPending())
        state.SkipWithError("not finished");
}
BENCHMARK(FinishAConstruction)->Unit(benchmark::kMicrosecond);

/// The same finish reached by the clock: the real second that finds the end moment passed.
void FinishAConstructionOnTheClock(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    auto* construction = Get::Service<BuildingConstructionService>();
    auto* clock = Get::Service<GameTimeService>();
    for (auto _ : state) {
        // Puts the end one second into the past, so with the clock at 1000 it becomes 999 and is
        // already over at the next tick, with no waiting.
        StartCanteenLevelUp(state, shelter, *canteen, *construction,
                            [&] { canteen->Model->UpgradeEndUnixTime = DateTimeUtils::GetCurrentTime() - 1; });
        // Raises the tick by hand instead of running frames. The measured time covers everything
        // that listens to this event, not just the construction service.
        clock->OnRealTimeSecond.Invoke(TimeSpan{});
    }
    if (canteen->Level() != 2 || canteen->Model->UpgradeEndUnixTime != 0 || !shelter.storage->Store().IntervalPending())
        state.SkipWithError("not finished");
}
BENCHMARK(FinishAConstructionOnTheClock)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs the benchmarks registered above. A filter can pick any one of them, as
// each prepares the canteen itself.
BENCHMARK_MAIN();
