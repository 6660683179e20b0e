/*
 * Checks travelling between locations, from the player's tap to the changed save, and the
 * percentage shown in a row of the location window. A tap only publishes a request; the travel
 * system loads the target when the next frame runs, so tests tap, run a frame and then look.
 * Targets must be unlocked first, and leaving a location closes it again. The fixture connects
 * storage, progress and loading to one progress object, so moves can be checked both in the loader
 * and in the save.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationPurchasingSystem.h"
#include "game/world/locations/LocationTravelSystem.h"
#include "game/world/locations/LocationWindowItemWidget.h"
#include "game/world/locations/LocationsSystem.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

using namespace Tessarn;

namespace {

using support::MakeService;

// Compared with a plain location load, this also needs the services that store and write progress.
const ServiceRegistration kServices[] = {
    {"ProgressStorageService", {.Priority = 2000}, &MakeProgressStorageService},
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<LocationsCacheSystem>},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"ProgressWritingService", {.Priority = 900}, &MakeProgressWritingService},
    {"LocationsSystem", {.Priority = 500}, &MakeService<LocationsSystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"LocationLoadService", {}, &MakeService<LocationLoadService>},
    {"LocationPurchasingSystem", {}, &MakeService<LocationPurchasingSystem>},
    {"LocationTravelSystem", {}, &MakeService<LocationTravelSystem>},
};

constexpr const char* kList = R"({"Locations": [
  {"Id": "Yard", "Economy": "YardEconomy", "ViewTemplateName": "Yard"},
  {"Id": "Barn", "Economy": "YardEconomy", "ViewTemplateName": "Yard"},
  {"Id": "Last", "Economy": "YardEconomy", "ViewTemplateName": "Yard"},
  {"Id": "Soon", "Economy": "YardEconomy", "ViewTemplateName": ""}
]})";

// Three locations sharing one small scene; the player stands in "Yard" with 250 coins.
class LocationTravel : public ::testing::Test {
protected:
    // The order matters: storage is given the progress object before its loading is announced, and
    // Yard is then loaded with the record taken from that same object. Travel events are kept as
    // text such as "Yard>Barn".
    LocationTravel() {
        assets.Write("SettingsLinker.json", R"({"Economy": {"StartLocationId": "Yard"}})");
        assets.Write("Locations/GlobalLocationData.json", kList);
        assets.Write("Locations/Yard.json", R"({"name": "Yard", "components": {"LocationView": {}}})");
        assets.Write("GroupA/YardEconomy.json",
                     R"({"LocationId": 1, "LocationConstants": [{"id": "SoftCurrencyStartValue", "value": "100"}]})");
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        Get::Service<ProgressStorageService>()->SetProgressData(progress);
        EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = progress});
        EventBuses::Current().Service.Subscribe<EventLocationTravel>(
            engine::Delegate<void(const EventLocationTravel&)>::Unowned([this](const EventLocationTravel& e) {
                travels.push_back(e.FromLocationId + ">" + e.ToLocationId);
            }));
        loader = Get::Service<LocationLoadService>();
        auto yard = Get::Service<ProgressSurfingService>()->GetOrCreateLocation("Yard");
        progress->ActiveLocation = "Yard";
        loader->LoadLocation("Yard", yard);
        // Differs from the start value of 100, so a balance that was kept can be told from one
        // that was set afresh.
        yard->SoftCurrency = 250;
        Frame();
    }

    void Frame() { app->RunFrame(1.0 / 60, false); }
    // Sends the request the way the interface does, on the view bus. Nothing is loaded until Frame
    // is called.
    static void Tap(const std::string& id) { EventBuses::Current().View.Publish(EventRequestLocationTravel{.LocationId = id}); }
    // The state in the saved record, not in the shown item; the id must already have a record, or
    // the lookup throws.
    LocationState Saved(const std::string& id) const { return progress->Locations.at(id)->LocationState; }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    LocationLoadService* loader = nullptr;
    engine::Shared<PlayerProgressData> progress = engine::MakeShared<PlayerProgressData>();
    std::vector<std::string> travels;
};

using enum LocationState;

// Follows one move from a refused tap to the finished travel, and then shows that the way back is
// closed.
TEST_F(LocationTravel, TravelLoadsOnTheNextFrameAndRecordsTheMove) {
    ASSERT_TRUE(loader);
    Tap("Barn");  // still locked
    Frame();
    EXPECT_TRUE(travels.empty());

    Get::Service<LocationPurchasingSystem>()->ForceUnlockAllLocations();
    Tap("Barn");
    EXPECT_EQ(loader->CurrentLocationId(), "Yard");  // the loading screen's frame comes first
    Frame();
    EXPECT_EQ(loader->CurrentLocationId(), "Barn");
    EXPECT_EQ(travels, std::vector<std::string>{"Yard>Barn"});
    EXPECT_EQ(progress->ActiveLocation, "Barn");
    // Leaving closes the old location and entering marks the new one Current, both in the saved
    // records.
    EXPECT_EQ(Saved("Yard"), CompletedAndLocked);
    EXPECT_EQ(Saved("Barn"), Current);
    // Barn was never visited, so its new record is raised to the economy's start value of 100.
    EXPECT_EQ(progress->Locations.at("Barn")->SoftCurrency, 100);  // its start coins on a first visit

    // A location that was left is shown as done and is not entered again without an unlock.
    EXPECT_EQ(Get::Service<LocationsSystem>()->GetLocation("Yard")->LocationItemState.Value(), CompletedAndLocked);
    // Yard became CompletedAndLocked on leaving, so this tap is turned down and the frame after it
    // moves nobody.
    Tap("Yard");
    Frame();
    EXPECT_EQ(loader->CurrentLocationId(), "Barn");
}

// The first tap wins. Later ones are dropped, not queued, whether they name another location or
// the same one.
TEST_F(LocationTravel, ASecondTapWhileTheFirstIsLoadingIsIgnored) {
    ASSERT_TRUE(loader);
    Get::Service<LocationPurchasingSystem>()->ForceUnlockAllLocations();
    Tap("Barn");
    Tap("Last");
    Tap("Barn");
    Frame();
    // A second frame gives a wrongly queued travel the chance to show itself.
    Frame();
    EXPECT_EQ(travels, std::vector<std::string>{"Yard>Barn"});
    EXPECT_EQ(loader->CurrentLocationId(), "Barn");
    EXPECT_FALSE(Get::Service<LocationTravelSystem>()->PendingTravel());
}

// A tap is accepted on the state of that moment, but the player may already be elsewhere when its
// frame comes.
TEST_F(LocationTravel, TheStateIsCheckedAgainOnTheTravelFrame) {
    ASSERT_TRUE(loader);
    Get::Service<LocationPurchasingSystem>()->ForceUnlockAllLocations();
    Tap("Barn");
    // Between the tap and its frame the location is entered another way.
    loader->LoadLocation("Barn", Get::Service<ProgressSurfingService>()->GetOrCreateLocation("Barn"));
    Frame();
    // The player already stands in Barn, so the travel ends without an event.
    EXPECT_TRUE(travels.empty());
    Tap("Last");  // the pending travel is over, so a new one is taken
    Frame();
    // The move starts from Barn, the location now loaded, not from Yard, where the player stood at
    // the first tap.
    EXPECT_EQ(travels, std::vector<std::string>{"Barn>Last"});
}

// Changes the balance in Barn, goes back to Yard and expects both locations to keep their own
// coins.
TEST_F(LocationTravel, ALocationIsFoundAsItWasLeftAfterTravellingBack) {
    ASSERT_TRUE(loader);
    auto* purchasing = Get::Service<LocationPurchasingSystem>();
    purchasing->ForceUnlockAllLocations();
    Tap("Barn");
    Frame();
    progress->Locations.at("Barn")->SoftCurrency = 777;
    // Needed a second time, because leaving Yard closed it and a tap on it would be ignored.
    purchasing->ForceUnlockAllLocations();
    Tap("Yard");
    Frame();
    ASSERT_EQ(loader->CurrentLocationId(), "Yard");
    // Yard has been visited before, so its 250 is neither raised nor reset to the start value.
    EXPECT_EQ(progress->Locations.at("Yard")->SoftCurrency, 250);
    EXPECT_EQ(progress->Locations.at("Barn")->SoftCurrency, 777);
    EXPECT_EQ(Saved("Yard"), Current);
    EXPECT_EQ(travels, (std::vector<std::string>{"Yard>Barn", "Barn>Yard"}));
}

TEST_F(LocationTravel, AFailedLoadKeepsThePlayerWhereTheyWereAndRecordsNoMove) {
    ASSERT_TRUE(loader);
    // A saved state may still call it open, though it has no scene yet.
    Get::Service<LocationsSystem>()->GetLocation("Soon")->LocationItemState.SetValue(AvailableToVisit);
    // Opened before the tap to catch the failure, which comes at the load and not at the tap,
    // since the item's state allows the visit.
    support::ErrorLog log;
    Tap("Soon");
    Frame();
    // A refused load on its own leaves no location loaded, so it is the travel that has to see the
    // player still in Yard.
    EXPECT_EQ(loader->CurrentLocationId(), "Yard");
    EXPECT_TRUE(travels.empty());
    EXPECT_EQ(progress->ActiveLocation, "Yard");
    // Staying does not count as a first visit: the balance is still 250, not the start value.
    EXPECT_EQ(progress->Locations.at("Yard")->SoftCurrency, 250);
    EXPECT_FALSE(log.Lines.empty());
}

// Rounds up, so that any progress shows: 0.001 gives 1 and 0.291 gives 30, while 0.29 stays at 29
// although a float cannot hold it exactly. Fills outside 0 to 1 are held at the ends: -0.5 gives 0
// and 2 gives 100.
TEST(LocationRow, QuestPercentIsTheSmallestWholeNumberNotBelowTheFill) {
    const struct {
        float Fill;
        int Percent;
    } cases[] = {{0, 0}, {0.001f, 1}, {0.29f, 29}, {0.291f, 30}, {0.991f, 100}, {1, 100}, {-0.5f, 0}, {2, 100}};
    for (const auto& c : cases) EXPECT_EQ(LocationWindowItemWidget::ProgressPercent(c.Fill), c.Percent) << c.Fill;
}

}  // namespace
