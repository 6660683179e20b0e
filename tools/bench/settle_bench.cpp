// Settling a return after 14 days away: the absence measured, the payout worked out and granted,
// the progress stamped, the analytics and save events sent and the offline window filled with its
// figures (not drawn). Target: at most 1 ms.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <memory>

#include "WindowApp.h"
#include "engine/core/Application.h"
#include "engine/resources/PaletteLoader.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiClasses.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/assembly/GameClasses.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/offline/OfflineService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/RegisterWindowClasses.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using namespace Tessarn;
using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Settles the same return again and again on a simulated device whose clock the bench sets once.
// Game builds the application, its window canvas and its services, then keeps a pointer to the
// offline service and a handle on the progress data. Each round of the loop closes the window,
// turns the progress stamp back and asks the offline service to check the bonus. Rounds are alike
// only because the stamp is reset every time while the loop never moves the clock.
constexpr std::int64_t kNow = 1'800'000'000;
// In seconds, like kNow: 14 * 86400 = 1,209,600.
constexpr std::int64_t kFourteenDays = 14 * 86400;

// The constructor works in a fixed order: clock, application, scene, services, the location event,
// and last the two lookups that need the services to exist.
struct Game {
    Game() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        options.AssetsRoot = SHELTER_ASSETS_DIR;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        // The clock takes milliseconds, so the seconds are multiplied by 1000; the product, 1.8
        // trillion, needs the 64-bit type of kNow. It is set before the application and services
        // are built, so none of them starts on another time.
        sim.Clock->SetUtcMs(kNow * 1000);
        app = std::make_unique<engine::Application>(sim.Device);
        bench::InstallWindowSystem(*app, SHELTER_ASSETS_DIR);
        app->Scenes().Register("Core", 1, [](engine::Scene& scene) {
            bench::AddWindowCanvas(scene);
        });
        app->Scenes().Load("Core");
        static const ServiceRegistration kServices[] = {
            {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
            {"AnalyticsService", {.Priority = 2000}, &MakeService<AnalyticsService>},
            {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
            {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
            {"ProgressWritingService", {.Priority = 1000}, &MakeProgressWritingService},
            {"CurrencySystem", {}, &MakeService<CurrencySystem>},
            {"ProgressStorageService", {}, &MakeProgressStorageService},
            {"OfflineService", {.Priority = -75}, &MakeService<OfflineService>},
            {"OfflineIncomeSystem", {.Priority = -100}, &MakeService<OfflineIncomeSystem>},
            {"TutorialSystem", {.Priority = -200}, &MakeService<TutorialSystem>},
        };
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        ServiceLocator::Current()->OnStart();
        // A location was loaded in this run, so a return is settled at once.
        EventBuses::Current().Service.Publish(EventLocationLoaded{.Id = "Location1", .Model = engine::MakeShared<LocationModel>()});
        offline = Get::Service<OfflineService>();
        progress = Get::Service<ProgressStorageService>()->ProgressData();
    }

    // Declared before app, so it is destroyed after it: the application is built on sim.Device.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    OfflineService* offline = nullptr;
    engine::Shared<PlayerProgressData> progress;
};

void SettleFourteenDaysAway(benchmark::State& state) {
    spdlog::set_level(spdlog::level::warn);
    Game game;
    for (auto _ : state) {
        // The window from the last return is closed and the stamp is 14 days old again.
        PopupManager::Instance()->HidePopupByType(PopupType::OfflineIncomeWindow);
        // The stamp is a 32-bit count of seconds: 1,800,000,000 - 1,209,600 = 1,798,790,400, which
        // still fits below 2,147,483,647. A much later kNow would overflow the cast.
        game.progress->UnixTime = static_cast<std::int32_t>(kNow - kFourteenDays);
        game.offline->CheckOfflineBonus();
    }
    // Each round hides the window before settling, so this tells whether the last round opened it
    // again: 1 if so, 0 if that settlement showed nothing.
    state.counters["windowShown"] = PopupManager::Instance()->IsPopupShowed(PopupType::OfflineIncomeWindow);
}
BENCHMARK(SettleFourteenDaysAway)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
