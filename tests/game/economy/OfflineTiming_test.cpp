/*
 * Checks how the length of the offline window is chosen. The fixture starts two services on a
 * headless device, and the test writes text into the statistic service's GameConfigs and asks the
 * timing service for the window. A changed text counts from the next call on, with no restart
 * between the cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/economy/offline/OfflineIncomeTimingService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/GameStatisticService.h"
#include "support/ErrorLog.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;

const ServiceRegistration kServices[] = {
    {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
    {"OfflineIncomeTimingService", {}, &MakeService<OfflineIncomeTimingService>},
};

class OfflineTiming : public support::HeadlessDevice {
protected:
    // Init comes before OnStart, and both before the test body, which asks Get for these services.
    OfflineTiming() {
        sim.Device.AssetsRoot = SHELTER_ASSETS_DIR;
        auto& locator = app->Install(std::make_unique<ServiceLocator>());
        locator.Init(kServices);
        locator.OnStart();
    }
};

TEST_F(OfflineTiming, TheOfflineWindowIsTheConfiguredWholeSecondsElseTheEconomySetting) {
    auto& timing = *Get::Service<OfflineIncomeTimingService>();
    auto& configs = Get::Service<GameStatisticService>()->GeneralStatistic().GameConfigs;
    const std::int32_t fromSettings = Get::Settings()->Economy.LocationOfflineIncomeRealSeconds;
    struct Case {
        const char* Value;
        std::int32_t Seconds;
        bool Warns;
    };
    // Only a whole number counts as configured: 0 is a window of its own and not a missing value,
    // while 90s is refused altogether instead of being read as 90.
    for (const Case& c : {Case{"3600", 3600, false}, Case{"0", 0, false}, Case{"two hours", fromSettings, true},
                          Case{"90s", fromSettings, true}, Case{"", fromSettings, true}}) {
        SCOPED_TRACE(c.Value);
        configs["DefaultOfflineTimeSeconds"] = c.Value;
        {
            // The inner block ends the log before FullOfflineSeconds runs, so the warnings counted
            // are those of one call.
            support::ErrorLog log;
            EXPECT_EQ(timing.DefaultOfflineTimeSeconds(), c.Seconds);
            EXPECT_EQ(log.Warnings.size(), c.Warns ? 1u : 0u);
        }
        EXPECT_EQ(timing.FullOfflineSeconds(LocationType::Regular), static_cast<float>(c.Seconds));
    }
    configs.erase("DefaultOfflineTimeSeconds");
    EXPECT_EQ(timing.DefaultOfflineTimeSeconds(), fromSettings);
}

}  // namespace
