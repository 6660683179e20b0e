#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/device/version/AppVersionService.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressStorageService.h"
#include "platform/simulated/SimulatedPlatform.h"

namespace {

using Tessarn::Get;

TEST(AppVersionTest, TheCheckHandsThePreviousVersionOnAndStampsTheRunningOne) {
    auto simulated = platform::simulated::MakeSimulatedPlatform({.WithGraphics = false});
    simulated.Device.Prefs->SetInt(Tessarn::GDPRService::GDPR_Key, 1);
    engine::Application app{simulated.Device};
    app.Install(std::make_unique<Tessarn::ServiceLocator>()).Init(Tessarn::GameServices());
    auto progress = Get::Service<Tessarn::ProgressStorageService>()->ProgressData();
    ASSERT_TRUE(progress);
    progress->LastAppVersion = "0.1.5";

    Get::Service<Tessarn::AppVersionService>()->StampVersion();
    EXPECT_EQ(Get::Service<Tessarn::GameStatisticService>()->SessionStatistic().LastAppVersion, "0.1.5");
    EXPECT_EQ(progress->LastAppVersion, "1.0.0");
}

}  // namespace
