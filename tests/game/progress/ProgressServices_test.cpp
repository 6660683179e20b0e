/*
 * Drives the saved-progress services through a service locator on a simulated device and checks
 * what reaches the progress object, the store's pending flags and the data folder. The fixture
 * prepares the device, the application and an event listener; a test then has to call Start before
 * it can use the storage service. From there the tests mostly publish facts on the service event
 * bus and read the result back from the progress that storage holds. Pending flags outlive a step,
 * so the tests run Update between steps to serve old requests before they check the flags again.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/characters/pets/PetEvents.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progress/ProgressValidationService.h"
#include "game/progress/ProgressWritingService.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/shop/daily/TimeBonusEvents.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ExteriorBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "platform/simulated/SimClock.h"
#include "platform/simulated/SimulatedPlatform.h"

using namespace Tessarn;

namespace {


// The saved-progress services alone, started by a locator on a simulated device.
struct ProgressServices : testing::Test {
    // The listener is subscribed here, ahead of Start, because the first progress is created while
    // the services start. Subscribed any later, it would miss that event and the first test would
    // count 0 instead of 1.
    ProgressServices() {
        platform::simulated::Options options;
        options.WithGraphics = false;
        sim = platform::simulated::MakeSimulatedPlatform(options);
        app = std::make_unique<engine::Application>(sim.Device);
        EventBuses::Current().Service.Subscribe<EventNewProgressCreated>(
            engine::Delegate<void(const EventNewProgressCreated&)>::Unowned(
                [this](const EventNewProgressCreated&) { ++newProgressEvents; }));
    }
    // A failed ASSERT_TRUE leaves only the function it stands in, so a failure here returns to the
    // test body. That is why the tests repeat the check on storage before they dereference it.
    void Start() {
        static const ServiceRegistration kServices[] = {
            {"ProgressValidationService", {.Priority = 10000}, &MakeProgressValidationService},
            {"GameStatisticService", {.Priority = 1100}, &MakeGameStatisticService},
            {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
            {"ProgressWritingService", {.Priority = 1000}, &MakeProgressWritingService},
            {"AdsOfferService_VipCampaign", {}, &Tessarn::MakeService<AdsOfferService_VipCampaign>},
            {"ProgressStorageService", {}, &MakeProgressStorageService},
        };
        app->Install(std::make_unique<ServiceLocator>()).Init(kServices);
        storage = Get::Service<ProgressStorageService>();
        ASSERT_TRUE(storage);
    }
    platform::DataFolder& Data() { return *sim.Device.Data; }
    // Flushes first so that writes still queued in the folder are finished before the read. A
    // missing file reads as an empty string, the same as an empty file.
    std::string Bytes(const std::string& name) {
        Data().Flush();
        return Data().Read(name).value_or("");
    }

    // Declared before app, which is built on its Device: members are destroyed in reverse order,
    // so the device outlives the application.
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    // Borrowed from the locator and null until Start has run.
    ProgressStorageService* storage = nullptr;
    int newProgressEvents = 0;
};

}  // namespace

// Follows the write count from 0 to 2: a start leaves no file, two requests followed by one tick
// give one write, and quitting gives the second.
TEST_F(ProgressServices, FirstStartMakesAProgressAndWritesItOnlyWhenAsked) {
    Start();
    ASSERT_TRUE(storage);
    EXPECT_EQ(newProgressEvents, 1);
    ASSERT_TRUE(storage->ProgressData());
    // The new progress lives in memory at this point; creating it does not put a file on disk.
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

    // A reset announces a second new progress and leaves an urgent request behind for a later
    // write.
    storage->ResetProgress();
    EXPECT_EQ(newProgressEvents, 2);
    EXPECT_TRUE(storage->Store().HighPriorityPending());
}

// The payout event alone causes the writes here; the test makes no save request and runs no tick.
TEST_F(ProgressServices, OfflinePayoutWritesBothBackups) {
    Start();
    ASSERT_TRUE(storage);
    storage->ProgressData()->HardCurrency = 7;
    EventBuses::Current().Service.Publish(EventOfflineIncome{.IncomeAmount = 10});
    // Bytes flushes the folder, so the two Exists checks below also run after the queued writes
    // are finished.
    EXPECT_EQ(Bytes("progress.bin"), Bytes("progress_backup.bin"));
    EXPECT_TRUE(Data().Exists("generalStatistic_backup.bin"));
    EXPECT_FALSE(Data().Exists("generalStatistic.bin"));  // the main statistics file is left alone
}

// One progress goes through all the blocks, and later blocks build on earlier ones: the travel
// makes Location2 current, and the block without a loaded location then checks that the same
// record has not moved.
TEST_F(ProgressServices, WriterCopiesPublishedFactsIntoTheProgress) {
    Start();
    ASSERT_TRUE(storage);
    auto* writer = Get::Service<ProgressWritingService>();
    auto& bus = EventBuses::Current().Service;
    auto& store = storage->Store();
    // Refers to the very object that storage holds, so what the writer changes shows here without
    // fetching it again.
    auto& progress = *storage->ProgressData();
    // Starts from a version other than the expected one, so the 1 read below must come from the
    // handling of the load event.
    progress.SaveVersion = 3;
    bus.Publish(EventProgressLoaded{.Progress = storage->ProgressData()});
    EXPECT_EQ(progress.SaveVersion, 1);
    EXPECT_TRUE(store.HighPriorityPending());

    // Counted relative to this point because earlier steps may already have written. The same
    // module completed twice gives one list entry but two writes, so the duplicate is dropped from
    // the data and not from the saving.
    const int writes = store.WriteCount();
    bus.Publish(EventTutorialModuleCompleted{.CompletedModuleId = "TutorStart"});
    bus.Publish(EventTutorialModuleCompleted{.CompletedModuleId = "TutorStart"});
    EXPECT_EQ(progress.CompletedTutorModules, std::vector<std::string>{"TutorStart"});
    EXPECT_EQ(store.WriteCount(), writes + 2);  // each completion is written at once

    // Facts that ask for no write.
    storage->Update(0, 0);
    bus.Publish(EventLocationPurchased{.LocationId = "Location3"});
    bus.Publish(EventLocationStarsChanged{.LocationId = "Location3", .StarsAmount = 4});
    // at() throws for an unknown id, so these lines also check that Location3 has a record by now.
    EXPECT_EQ(progress.Locations.at("Location3")->LocationState, LocationState::AvailableToVisit);
    EXPECT_EQ(progress.Locations.at("Location3")->Stars, 4);
    EXPECT_FALSE(store.HighPriorityPending());

    // One travel event changes three things: the active location, the state of the place left
    // behind and the state of the destination. Unlike the purchase and the stars above, it asks
    // for an urgent write.
    bus.Publish(EventLocationTravel{.FromLocationId = "Location1", .ToLocationId = "Location2"});
    EXPECT_EQ(progress.ActiveLocation, "Location2");
    EXPECT_EQ(progress.Locations.at("Location1")->LocationState, LocationState::CompletedAndLocked);
    EXPECT_EQ(progress.Locations.at("Location2")->LocationState, LocationState::Current);
    EXPECT_TRUE(store.HighPriorityPending());

    // Buildings write into their own saved record.
    storage->Update(0, 0);
    // The event carries the building itself and the writer reaches the saved record through its
    // Model. That is why the results are read from building->Model and not from the progress.
    engine::Shared<Building> building = MakeBuilding<ExteriorBuilding>("Reception", engine::MakeShared<BaseBuildingEconomy>());
    building->Model = engine::MakeShared<BuildingModel>();
    bus.Publish(EventBuildingUpgraded{.Building = building, .UpgradeId = "Desk", .Level = 2});
    bus.Publish(EventBuildingLeveledUp{.Building = building, .Level = 3});
    EXPECT_EQ(building->Model->Upgrades.at("Desk"), 2);
    EXPECT_EQ(building->Model->Level, 3);
    EXPECT_TRUE(store.HighPriorityPending());
    bus.Publish(EventBuildingLeveledUp{.Building = MakeBuilding<ExteriorBuilding>("Yard", engine::MakeShared<BaseBuildingEconomy>()),
                                       .Level = 3});  // no record: ignored

    // With no location loaded, the location facts change no record but the wallet still asks to write.
    storage->Update(0, 0);
    auto pet = engine::MakeShared<PetModel>();
    bus.Publish(EventGuestCharacterCheckin{.Pet = pet});
    bus.Publish(EventAllLocationQuestsDone{});
    EXPECT_TRUE(progress.Locations.at("Location2")->Pets.empty());
    EXPECT_EQ(progress.Locations.at("Location2")->LocationState, LocationState::Current);
    EXPECT_FALSE(store.HighPriorityPending());
    bus.Publish(EventCurrencyChanged{.Type = CurrencyType::Soft, .Value = 50});
    EXPECT_TRUE(store.HighPriorityPending());
    EXPECT_EQ(progress.Locations.at("Location2")->SoftCurrency, 0.0f);
    // Hard and volunteer currency are kept on the progress itself, so they are stored with no
    // location loaded, while the soft amount of 50 above left the location's record at 0.
    bus.Publish(EventCurrencyChanged{.Type = CurrencyType::Hard, .Value = 5});
    bus.Publish(EventCurrencyChanged{.Type = CurrencyType::Volunteer, .Value = 6});
    EXPECT_EQ(progress.HardCurrency, 5.0f);
    EXPECT_EQ(progress.VolunteerCurrency, 6.0f);

    storage->Update(0, 0);
    // 4102444800 is above 2147483647, the largest signed 32-bit value, so the check also shows
    // that the claim time is not narrowed on its way into the progress.
    bus.Publish(EventTimeBonusClaimed{.SaveTimeKey = "DailyBonusOfferKey", .DailyBonusClaimUnixTime = 4102444800});
    EXPECT_EQ(progress.ActionEventUnixTime.at("DailyBonusOfferKey"), 4102444800);
    EXPECT_TRUE(store.HighPriorityPending());

    storage->Update(0, 0);
    bus.Publish(EventVipCampaignGained{.CurrentTimeLeft = 100});
    EXPECT_EQ(progress.VipCampaignLeftTime, 100.0f);
    EXPECT_TRUE(store.HighPriorityPending());

    // The campaign's time-left notification: a small change waits for the interval write.
    storage->Update(0, 0);
    auto* vip = Get::Service<AdsOfferService_VipCampaign>();
    ASSERT_TRUE(vip);
    // From 100 to 99 is a change of 1 and waits for the interval. The next call, from 99 to 699,
    // is a change of 600 and asks for an urgent write.
    vip->OnVipCampaignLeftTime(99);
    EXPECT_EQ(progress.VipCampaignLeftTime, 99.0f);
    EXPECT_FALSE(store.HighPriorityPending());
    EXPECT_TRUE(store.IntervalPending());
    vip->OnVipCampaignLeftTime(699);
    EXPECT_TRUE(store.HighPriorityPending());

    // Two days and 7 hours are 55 hours in total; the progress keeps the hour of the day, 55 - 48
    // = 7.
    writer->OnGameTimeHour(TimeSpan::FromHours(2 * 24 + 7));
    EXPECT_EQ(progress.GameDayHours, 7);

    // Serves the urgent and the interval request left by the steps above. Otherwise an old flag
    // could still be up at the end and hide whether the new request was dropped.
    storage->Update(0, 0);
    store.OnInterval();
    storage->ToggleSaving(false);  // requests made while off are dropped
    // With saving off, the time still goes into the progress in memory; what is dropped is the
    // request to write it.
    writer->Stamp(1800000000);
    EXPECT_EQ(progress.UnixTime, 1800000000);
    EXPECT_FALSE(store.IntervalPending() || store.HighPriorityPending());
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
    // The saved device time and network time get the same value, so they do not contradict each
    // other and the uptime is what differs: 5,000 ms is 5 seconds, against 3600 saved.
    statistic.CurrentUnixTime = static_cast<std::int32_t>(1893488400 - 60);
    statistic.EnvironmentTicks = 3600;
    statistic.CurrentNetworkTime = 1893488400 - 60;
    GameStatisticService::CheckTrustedTimeRestore(statistic);
    EXPECT_EQ(statistic.CurrentNetworkTime, 0);
}
