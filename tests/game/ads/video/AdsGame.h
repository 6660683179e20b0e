#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "game/ads/video/AdsService.h"
#include "game/ads/video/AppLovinMaxController.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/framework/time/EngineTimeService.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "platform/simulated/SimAdMediation.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace ads_test {

inline const Tessarn::ServiceRegistration kAdsServices[] = {
    {"GameStatisticService", {.Priority = 1100}, &Tessarn::MakeService<Tessarn::GameStatisticService>},
    {"AdsService", {}, &Tessarn::MakeService<Tessarn::AdsService>},
    {"EngineTimeService", {}, &Tessarn::MakeService<Tessarn::EngineTimeService>},
};

/// A run of the game with the ads service on a simulated device whose ad mediation the test plays.
/// The device outlives runs, so a relaunch reads what the last run saved.
class AdsGame : public ::testing::Test {
protected:
    static constexpr const char* kUnit = Tessarn::AppLovinMaxController::kRewardedAdUnitId;

    /// `tuneSettings` changes the settings asset before any placement is looked up.
    void Launch(const std::function<void(Tessarn::AdsSettings::AdsPlacements&)>& tuneSettings = {}) {
        app.reset();
        app = std::make_unique<engine::Application>(sim.Device);
        if (tuneSettings) tuneSettings(Tessarn::Get::Settings()->Ads.Placements);
        app->Install(std::make_unique<Tessarn::ServiceLocator>()).Init(kAdsServices);
    }
    /// Launch and the first frame of the service ticker, which makes the mediation controller.
    void Play(const std::function<void(Tessarn::AdsSettings::AdsPlacements&)>& tuneSettings = {}) {
        Launch(tuneSettings);
        Tessarn::ServiceLocator::Current()->OnStart();
    }
    void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) app->RunFrame(seconds, false);
    }
    /// The mediation shows the ad the controller asked for, pays it out and closes it.
    void WatchToTheEnd() {
        Mediation().Displays(kUnit);
        Mediation().Rewards(kUnit);
        Mediation().Hides(kUnit);
        Frames(3);
    }

    Tessarn::AdsService& Ads() { return *Tessarn::Get::Service<Tessarn::AdsService>(); }
    const Tessarn::AdsSettings::AdsPlacements& Placements() { return Tessarn::Get::Settings()->Ads.Placements; }
    platform::simulated::SimAdMediation& Mediation() { return *sim.Ads; }
    bool Available() { return Tessarn::Get::ViewVars().IsRewardedVideoAvailable.Value(); }
    bool GamePaused() { return Tessarn::Get::Service<Tessarn::EngineTimeService>()->IsPaused(); }
    int RewardedVideos() {
        return Tessarn::Get::Service<Tessarn::GameStatisticService>()->GeneralStatistic().RewardedVideoCounter;
    }

    platform::simulated::Simulated sim =
        platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    std::unique_ptr<engine::Application> app;
};

}  // namespace ads_test
