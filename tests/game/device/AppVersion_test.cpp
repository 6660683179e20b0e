#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/progress/AppVersion.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressStorageService.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::Get;

/// One run of the game on a device that keeps its data between runs.
struct GameRun {
    explicit GameRun(platform::Platform& device) : app(device) {
        app.Install(std::make_unique<Tessarn::ServiceLocator>()).Init(Tessarn::GameServices());
    }
    ~GameRun() { Tessarn::ServiceLocator::Current()->OnApplicationQuit(); }
    std::string SessionVersion() const {
        return Get::Service<Tessarn::GameStatisticService>()->SessionStatistic().LastAppVersion;
    }
    std::string SavedVersion() const {
        return Get::Service<Tessarn::ProgressStorageService>()->ProgressData()->LastAppVersion.value_or("");
    }
    engine::Application app;
};

TEST(AppVersion, EachRunSeesTheVersionOfTheRunBeforeIt) {
    auto simulated = platform::simulated::MakeSimulatedPlatform({.AssetsRoot = SHELTER_ASSETS_DIR, .WithGraphics = false});
    simulated.Device.Prefs->SetInt(Tessarn::GDPRService::GDPR_Key, 1);
    const std::string running(Tessarn::kApplicationVersion);
    {
        // A new progress is made with the running version, so nothing takes it for an old one.
        GameRun newPlayer(simulated.Device);
        EXPECT_EQ(newPlayer.SessionVersion(), running);
        EXPECT_EQ(newPlayer.SavedVersion(), running);
        // As an older version would have left the progress.
        Get::Service<Tessarn::ProgressStorageService>()->ProgressData()->LastAppVersion = "0.9.1";
        Get::Service<Tessarn::ProgressStorageService>()->ForceSaveProgress();
    }
    {
        GameRun update(simulated.Device);
        EXPECT_EQ(update.SessionVersion(), "0.9.1");
        EXPECT_EQ(update.SavedVersion(), running);
    }
    GameRun again(simulated.Device);
    EXPECT_EQ(again.SessionVersion(), running);
    EXPECT_EQ(again.SavedVersion(), running);
}

}  // namespace
