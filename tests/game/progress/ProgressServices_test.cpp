#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/ExternalServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progress/ProgressValidationService.h"
#include "game/progress/ProgressWritingService.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

using namespace Tessarn;

namespace {

// The saved-progress services alone, started by a locator on a simulated device.
struct ProgressServices : testing::Test {
    ProgressServices() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        EventBuses::Current().Service.Subscribe<EventNewProgressCreated>(
            engine::Delegate<void(const EventNewProgressCreated&)>::Unowned(
                [this](const EventNewProgressCreated&) { ++newProgressEvents; }));
    }
    void Start() {
        static const ServiceRegistration kServices[] = {
            {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
            {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
            {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
            {"ProgressWritingService", {.Priority = 1000}, &MakeProgressWritingService},
            {"ProgressStorageService", {}, &MakeProgressStorageService},
        };
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        storage = Get::Service<ProgressStorageService>();
        ASSERT_TRUE(storage);
    }
    platform::DataFolder& Data() { return *sim.Device.Data; }
    std::string Bytes(const std::string& name) {
        Data().Flush();
        return Data().Read(name).value_or("");
    }

    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    ProgressStorageService* storage = nullptr;
    int newProgressEvents = 0;
};

}  // namespace

TEST_F(ProgressServices, FirstStartMakesAProgressAndWritesItOnlyWhenAsked) {
    Start();
    ASSERT_TRUE(storage);
    EXPECT_EQ(newProgressEvents, 1);
    ASSERT_TRUE(storage->ProgressData());
    EXPECT_FALSE(Data().Exists("progress.bin"));

    storage->SaveProgress(true);
    storage->SaveProgress(true);
    storage->Update(0.016f, 0.016f);
    EXPECT_EQ(storage->Store().WriteCount(), 1);
    EXPECT_TRUE(Data().Exists("progress.bin"));

    // A pending ordinary request is written once on quitting, even before its tick.
    storage->SaveProgress(false);
    ServiceLocator::Current()->OnApplicationQuit();
    EXPECT_EQ(storage->Store().WriteCount(), 2);

    storage->ResetProgress();
    EXPECT_EQ(newProgressEvents, 2);
    EXPECT_TRUE(storage->Store().HighPriorityPending());
}

TEST_F(ProgressServices, OfflinePayoutWritesBothBackups) {
    Start();
    ASSERT_TRUE(storage);
    storage->ProgressData()->HardCurrency = 7;
    EventBuses::Current().Service.Publish(EventOfflineIncome{.IncomeAmount = 10});
    EXPECT_EQ(Bytes("progress.bin"), Bytes("progress_backup.bin"));
    EXPECT_TRUE(Data().Exists("generalStatistic_backup.bin"));
    EXPECT_FALSE(Data().Exists("generalStatistic.bin"));  // the main statistics file is left alone
}

TEST_F(ProgressServices, WriterCopiesFactsIntoTheProgress) {
    Start();
    ASSERT_TRUE(storage);
    auto* writer = Get::Service<ProgressWritingService>();
    auto& progress = *storage->ProgressData();
    progress.SaveVersion = 3;
    EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
    EXPECT_EQ(progress.SaveVersion, 1);
    EXPECT_TRUE(storage->Store().HighPriorityPending());

    const int writes = storage->Store().WriteCount();
    EventBuses::Current().Service.Publish(EventTutorialModuleCompleted{.CompletedModuleId = "TutorStart"});
    EventBuses::Current().Service.Publish(EventTutorialModuleCompleted{.CompletedModuleId = "TutorStart"});
    EXPECT_EQ(progress.CompletedTutorModules, std::vector<std::string>{"TutorStart"});
    EXPECT_EQ(storage->Store().WriteCount(), writes + 2);  // each completion is written at once

    writer->OnLocationTravel("Location1", "Location2");
    EXPECT_EQ(progress.ActiveLocation, "Location2");
    EXPECT_EQ(progress.Locations.at("Location1")->LocationState, LocationState::CompletedAndLocked);
    EXPECT_EQ(progress.Locations.at("Location2")->LocationState, LocationState::Current);

    writer->OnGameTimeHour(TimeSpan::FromHours(2 * 24 + 7));
    EXPECT_EQ(progress.GameDayHours, 7);

    storage->Update(0, 0);  // clears the high-priority request
    progress.VipCampaignLeftTime = 100;
    writer->OnVipCampaignLeftTime(99);
    EXPECT_FALSE(storage->Store().HighPriorityPending());
    EXPECT_TRUE(storage->Store().IntervalPending());
    writer->OnVipCampaignLeftTime(699);
    EXPECT_TRUE(storage->Store().HighPriorityPending());

    storage->Update(0, 0);
    writer->OnCurrencyChanged(CurrencyType::Soft, 50);  // no location loaded: only the write request
    EXPECT_TRUE(storage->Store().HighPriorityPending());
    EXPECT_EQ(progress.Locations.at("Location2")->SoftCurrency, 0.0f);
    writer->OnCurrencyChanged(CurrencyType::Hard, 5);
    EXPECT_EQ(progress.HardCurrency, 5.0f);

    storage->Update(0, 0);
    storage->Store().OnInterval();
    storage->ToggleSaving(false);  // requests made while off are dropped
    writer->Stamp(1800000000);
    EXPECT_EQ(progress.UnixTime, 1800000000);
    EXPECT_FALSE(storage->Store().IntervalPending() || storage->Store().HighPriorityPending());
}

TEST_F(ProgressServices, StatisticsKeepTheTrustedTimeOnlyWhenTheClocksAgree) {
    Start();
    ASSERT_TRUE(storage);
    auto& statistic = Get::Service<GameStatisticService>()->GeneralStatistic();
    EXPECT_TRUE(statistic.IsUseCloudSave);
    EXPECT_EQ(statistic.DeviceID->size(), 36u);
    EXPECT_EQ(statistic.IDFA, "00000000-0000-0000-0000-000000000000");

    // The device restarted: its uptime is below the one saved, so the trusted time is dropped.
    sim.Clock->SetUptimeMs(5'000);
    statistic.CurrentUnixTime = static_cast<std::int32_t>(1893488400 - 60);
    statistic.EnvironmentTicks = 3600;
    statistic.CurrentNetworkTime = 1893488400 - 60;
    GameStatisticService::CheckTrustedTimeRestore(statistic);
    EXPECT_EQ(statistic.CurrentNetworkTime, 0);
}
