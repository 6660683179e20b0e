/*
 * Takes the game from service start-up to a running location. Init subscribes to scene loads and
 * queues the core scene for the next frame; that scene's arrival starts a routine that finishes
 * the boot over several frames. The routine checks the app version, starts network time and
 * fetches the saved progress, then validates, announces and opens the location in one
 * uninterrupted step. The progress record is shared state: the active location is written into it
 * before the loader reads it.
 */
#include "game/framework/boot/GameBootService.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/device/version/AppVersionService.h"
#include "game/framework/boot/GameStartEvents.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/pools/UnitPool.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/presentation/windows/generic/SplashScreen.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressValidationService.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

namespace {
// Throws instead of returning null, so callers use the result unchecked; it is meant for use once
// the core scene is loaded.
PopupManager& WindowManager() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) throw std::runtime_error("the core scene has no window manager");
    return *popups;
}
}  // namespace

void GameBootService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _progressStorageService = Get::Service<ProgressStorageService>();
    _gameStatisticService = Get::Service<GameStatisticService>();
    _appVersionService = Get::Service<AppVersionService>();
    _progressValidationService = Get::Service<ProgressValidationService>();
    // The main thread's queue is the platform's own (Get::UiContext); nothing to store here.
    ViewGenerator::SetUnitPool(std::make_unique<UnitPool>());
}

void GameBootService::Init() {
    Service::Init();
    // Never removed: every load of the core scene starts the boot, and the system loads it once.
    engine::Application::Current().Scenes().SceneLoaded.Add<&GameBootService::OnSceneLoaded>(this);
    SplashScreen::ReportProgress(0.25f);
    // Loaded on the next frame, as an asynchronous load would be: the core scene's objects wake
    // after every service has had its Init.
    RoutineHelper::NextUpdate(engine::Bind<&GameBootService::LoadCoreScene>(this));
}

void GameBootService::LoadCoreScene() {
    if (!engine::Application::Current().Scenes().Load(CoreSceneName, engine::LoadSceneMode::Additive))
        engine::Log::Error("[Boot] the scene \"{}\" could not be loaded; the game does not start", CoreSceneName);
}

void GameBootService::OnSceneLoaded(engine::Scene& scene) {
    // The handler hears of every scene load, so other scenes are filtered out here and cannot
    // start the boot.
    if (scene.BuildIndex() != kCoreSceneBuildIndex) return;
    SplashScreen::ReportProgress(0.5f);
    // The routine gets a reference to the service as an argument because it outlives this call,
    // suspending across frames.
    StartRoutine(GameStartRoutine(engine::Ref<GameBootService>(this)));
}

void GameBootService::OnApplicationFocus(bool isFocused) {
    (void)isFocused;
    // Runs on both gaining and losing focus, and starts network time again as long as the time
    // check has not passed.
    if (!NetworkTimeHelper::IsHaveNotCheatedTime()) NetworkTimeHelper::InitNetworkTime(false);
}

void GameBootService::PublishProgressLoaded() {
    Publish(EventProgressLoaded{.Progress = _progressStorageService->ProgressData()});
}

std::string GameBootService::StartLocationId() {
    SettingsLinker* settings = Get::Settings();
    // Without a settings asset, the id comes from the default value of a freshly built
    // EconomySettings.
    return settings ? settings->Economy.StartLocationId : EconomySettings{}.StartLocationId;
}

void GameBootService::LoadLocation(PlayerProgressData& progress, const std::string& locationId) {
    // Must come before the load call, which receives no location id of its own apart from the
    // fallback.
    progress.ActiveLocation = locationId;
    if (auto* analytics = Get::Service<AnalyticsService>()) analytics->SwitchSession(false, true);
    // The loader hands the location its saved record, made when the save has none, and starts the
    // start location instead of one that the location list no longer knows.
    if (auto* loader = Get::Service<LocationLoadService>()) loader->LoadActiveLocation(progress, StartLocationId());
}

engine::Routine GameBootService::GameStartRoutine(engine::Ref<GameBootService> self) {
    co_await engine::EndOfFrame();

    WindowManager().ShowPopup(PopupType::LoadingScreenWindow);
    // The boot waits here until the version check ends, so time and progress are not touched
    // before then.
    if (self->_appVersionService) co_await RoutineHelper::Routine(self->_appVersionService->CheckVersion());

    SplashScreen::ReportProgress(0.7f);
    co_await engine::NextFrame();

    NetworkTimeHelper::InitNetworkTime(false);
    engine::Shared<PlayerProgressData> progress = self->_progressStorageService->ProgressData();
    SplashScreen::ReportProgress(0.9f);
    co_await engine::NextFrame();

    // One step from here on: nothing below waits.
    if (self->_progressValidationService) self->_progressValidationService->ValidateGameStatRoutine(*progress);
    // Looked up again after the waits, so no reference to the manager is held across a suspension.
    PopupManager& popups = WindowManager();
    popups.ShowPopup(PopupType::IngameHud);
    // Listeners get the progress after validation and with the HUD already requested, but before
    // any location is loaded.
    self->PublishProgressLoaded();
    // Both an unset and an empty id count as no saved location: "" leads to the start location,
    // while "park" would be loaded as it is.
    const bool saved = progress->ActiveLocation && !progress->ActiveLocation->empty();
    self->LoadLocation(*progress, saved ? *progress->ActiveLocation : StartLocationId());
    self->Publish(EventGameStart{});
    if (SplashScreen* splash = SplashScreen::Instance()) splash->Owner().Destroy();
    popups.ShowPopup(PopupType::RewardClaimEffectsOverlay);
    // Hidden last, so the loading window covers the HUD, the location load call and the removal of
    // the splash screen.
    popups.HidePopupByType(PopupType::LoadingScreenWindow);
    self->_booted = true;
}

}  // namespace Tessarn
