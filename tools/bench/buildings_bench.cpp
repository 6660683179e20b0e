// Buying a building of the first location and raising it a level, each with its save queued, on
// the real designer data with the services that hear it. Target: at most 0.2 ms each.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene3d/SceneRenderer.h"
#include "engine/scene/TemplateLibrary.h"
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
    {"AdsOfferService_VipCampaign", {}, &Make<AdsOfferService_VipCampaign>},
    {"EnergySystem", {}, &Make<EnergySystem>},
    {"RoomsCapacityCalculationService", {}, &Make<RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &Make<LocationLoadService>},
    {"ProgressStorageService", {}, &MakeProgressStorageService},
};

struct Shelter {
    Shelter() {
        spdlog::set_level(spdlog::level::warn);
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        RegisterLocationClasses(app->Classes());
        engine::Physics::Install(*app);
        engine::SceneRenderer::RegisterClasses(*app);
        RegisterCameraClasses(app->Classes());
        RegisterLightingClasses(app->Classes());
        engine::InstallTemplates(*app);
        engine::LoadPalette(app->Get<engine::Resources>());
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        Get::Service<LocationLoadService>()->LoadLocation(
            "Location1", Get::Service<ProgressSurfingService>()->GetOrCreateLocation("Location1"));
        buildings = Get::Service<BuildingsSystem>();
        storage = Get::Service<ProgressStorageService>();
    }
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    BuildingsSystem* buildings = nullptr;
    ProgressStorageService* storage = nullptr;
};

Shelter& TheShelter() {
    static Shelter shelter;
    return shelter;
}

/// Puts the canteen back to not bought, outside the timing.
void Unbuy(Building& canteen) {
    canteen.SetLevel(0);
    canteen.Close();
}

void BuyABuilding(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    for (auto _ : state) {
        state.PauseTiming();
        Unbuy(*canteen);
        state.ResumeTiming();
        shelter.buildings->BuyBuilding("L1_Canteen");
    }
    if (canteen->Level() != 1 || !shelter.storage->Store().HighPriorityPending()) state.SkipWithError("not bought");
}
BENCHMARK(BuyABuilding)->Unit(benchmark::kMicrosecond);

void LevelABuildingUp(benchmark::State& state) {
    Shelter& shelter = TheShelter();
    auto canteen = shelter.buildings->GetBuildingById("Canteen");
    for (auto _ : state) {
        state.PauseTiming();
        canteen->SetLevel(1);
        state.ResumeTiming();
        canteen->DoLevelUp();
    }
    if (canteen->Level() != 2 || !shelter.storage->Store().HighPriorityPending()) state.SkipWithError("not raised");
}
BENCHMARK(LevelABuildingUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
