/*
 * Checks how the list of locations shown to the player is built from a JSON list and the saved
 * records, and how later events change it. The fixture writes a small asset folder, starts the
 * services on a simulated platform and keeps one progress object that the tests fill and then
 * publish. Items take their state from the records when progress loads, so records are put in
 * place first, and a location must be entered before balance or quest events can concern it.
 * Results are read from the shared view variables, the progress object and the captured log.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/wallet/CurrencyEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progression/quests/QuestEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationPurchasingSystem.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "game/world/locations/LocationsSystem.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/LocationServices.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

using support::MakeService;

const ServiceRegistration kServices[] = {
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<LocationsCacheSystem>},
    {"ProgressSurfingService", {.Priority = 1000}, &MakeProgressSurfingService},
    {"LocationsSystem", {.Priority = 500}, &MakeService<LocationsSystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<BuildingsSystem>},
    {"LocationLoadService", {}, &MakeService<LocationLoadService>},
    {"LocationPurchasingSystem", {}, &MakeService<LocationPurchasingSystem>},
};

// Four locations, the third without a scene yet, and a repeated id.
constexpr const char* kList = R"({"Locations": [
  {"Id": "Yard", "Economy": "YardEconomy", "ViewTemplateName": "Yard", "RequiredStars": 3},
  {"Id": "Barn", "Economy": "YardEconomy", "ViewTemplateName": "Yard"},
  {"Id": "Soon", "Economy": "YardEconomy", "ViewTemplateName": " "},
  {"Id": "Yard", "Economy": "Other"},
  {"Id": "Last", "Economy": "YardEconomy", "ViewTemplateName": "Yard"}
]})";

// The location list's services over a small list, fed the events their neighbours publish.
class LocationList : public ::testing::Test {
protected:
    // The files are written before the services start, because the start is given this folder as
    // its root. The completion listener captures the fixture unowned, so it keeps nothing alive
    // and relies on the fixture still being there when an event arrives.
    LocationList() {
        assets.Write("SettingsLinker.json", R"({"Economy": {"StartLocationId": "Yard"}})");
        assets.Write("Locations/GlobalLocationData.json", kList);
        assets.Write("Locations/Yard.json", R"({"name": "Yard", "components": {"LocationView": {}}})");
        assets.Write("GroupA/YardEconomy.json", R"({"LocationId": 1})");
        app = support::StartLocationServices(sim, assets.Root(), kServices);
        list = Get::Service<LocationsSystem>();
        loader = Get::Service<LocationLoadService>();
        EventBuses::Current().Service.Subscribe<EventLocationCompleted>(
            engine::Delegate<void(const EventLocationCompleted&)>::Unowned(
                [this](const EventLocationCompleted& e) { completed.push_back(e.LocationId); }));
    }

    // Publishes the fixture's one progress object, so records added through Saved beforehand are
    // what the services find, and a second call delivers the same object again.
    void LoadProgress() { EventBuses::Current().Service.Publish(EventProgressLoaded{.Progress = progress}); }
    // Stores a record under the id, replacing one already there, and returns the same shared
    // object, so a change made through the result is a change to the save. The fixed non-zero time
    // marks the location as visited before.
    engine::Shared<LocationModel> Saved(const std::string& id, LocationState state, float coins = 0) {
        auto model = engine::MakeShared<LocationModel>();
        model->Id = id;
        model->LocationState = state;
        model->SoftCurrency = coins;
        model->LastUnixTime = 1'700'000'000;
        progress->Locations.insert_or_assign(id, model);
        return model;
    }
    // Loads a location directly through the loader, without asking whether its state allows a
    // visit. It reuses the saved record if there is one, otherwise it saves a Locked one. The
    // assertion leaves this helper only, not the calling test.
    void Enter(const std::string& id) {
        auto model = progress->Locations.contains(id) ? progress->Locations.at(id) : Saved(id, LocationState::Locked);
        loader->LoadLocation(id, model);
        ASSERT_EQ(loader->CurrentLocationId(), id);
    }
    // Copies the item states in list order, so index 0 is Yard, 1 Barn, 2 Soon and 3 Last.
    // Progress must have been loaded first, as the list is dereferenced unchecked.
    std::vector<LocationState> Shown() const {
        std::vector<LocationState> states;
        for (const auto& origin : *Get::ViewVars().AllLocations.Value()) states.push_back(origin->LocationItemState);
        return states;
    }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    // Declared after the folder and the simulated platform, so it is destroyed before them and
    // they outlive the running services.
    std::unique_ptr<engine::Application> app;
    LocationsSystem* list = nullptr;
    LocationLoadService* loader = nullptr;
    engine::Shared<PlayerProgressData> progress = engine::MakeShared<PlayerProgressData>();
    std::vector<std::string> completed;
};

using enum LocationState;

// Saves one listed and one unlisted location, loads twice and expects the same list as one load
// would give, with one notification per load. Then it follows a soft balance before and after a
// location is entered.
TEST_F(LocationList, ItemsFollowTheSavedRecordsAgainOnASecondProgressLoad) {
    ASSERT_TRUE(list);
    // A fractional balance, to show that the item holds whole coins: 12.9 in the record becomes 12
    // on screen.
    Saved("Barn", AvailableToVisit, 12.9f)->Stars = 2;
    Saved("Gone", Current, 40);
    support::ErrorLog log;
    int notified = 0;
    using ShownList = std::remove_reference_t<decltype(Get::ViewVars().AllLocations)>;
    Get::ViewVars().AllLocations.AddListener(ShownList::Listener::Unowned([&notified](ShownList::Arg) { ++notified; }));
    LoadProgress();
    LoadProgress();  // a progress reset delivers it again
    // Adding the listener does not itself count as a notification, so two loads give exactly 2.
    EXPECT_EQ(notified, 2);

    // Taken after both loads, so the checks below look at the list as the second one left it.
    const auto& origins = *Get::ViewVars().AllLocations.Value();
    ASSERT_EQ(origins.size(), 4u);  // the repeated id is left out, once per load
    EXPECT_EQ(Shown(), (std::vector<LocationState>{Locked, AvailableToVisit, Locked, Locked}));
    // The 3 comes from the first Yard entry; the repeated one gives no star requirement, so the
    // first of two equal ids is the one kept.
    EXPECT_EQ(origins[0]->RequiredStars.Value(), 3);
    EXPECT_EQ(origins[1]->SoftCurrency.Value(), 12);
    EXPECT_EQ(origins[1]->CurrentStars.Value(), 2);
    EXPECT_EQ(list->GetLocation("Barn")->LastUnixTime.Value(), 1'700'000'000);
    // A record whose id the list lacks gets no item, even though it was saved as Current.
    EXPECT_FALSE(list->GetLocation("Gone"));
    EXPECT_TRUE(progress->Locations.contains("Gone"));  // kept in the save
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"[Locations] Duplicate location id: Yard", "[Locations] Duplicate location id: Yard"}));
    EXPECT_EQ(log.Warnings.size(), 2u);

    // A balance changes the current location's item only, and only while one is loaded.
    EventBuses::Current().Service.Publish(EventCurrencyChanged{.Type = CurrencyType::Soft, .Value = 5});
    // No location has been entered yet, so the published 5 has no item to go to and Barn keeps its
    // 12.
    EXPECT_EQ(origins[1]->SoftCurrency.Value(), 12);
    Enter("Barn");
    EXPECT_EQ(Shown()[1], Current);
    EventBuses::Current().Service.Publish(EventCurrencyChanged{.Type = CurrencyType::Hard, .Value = 9});
    EventBuses::Current().Service.Publish(EventCurrencyChanged{.Type = CurrencyType::Soft, .Value = 77.5f});
    // The soft balance of 77.5 loses its fraction on the way to the item, just as the saved 12.9
    // did.
    EXPECT_EQ(origins[1]->SoftCurrency.Value(), 77);
}

// The balance is a float and the item a 32-bit integer. Converting a float outside the integer's
// range, or one that is not a number, is undefined in C++, so such values have to be settled
// before the cast.
TEST_F(LocationList, TheShownBalanceIsTruncatedTowardZeroAndHeldAtTheEndsOfItsRange) {
    ASSERT_TRUE(list);
    LoadProgress();
    Enter("Yard");
    // A reference to the item's own variable, so each pass of the loop reads the value as the
    // latest event left it.
    const auto& shown = Get::ViewVars().AllLocations.Value()->front()->SoftCurrency;
    struct Case {
        float Balance;
        std::int32_t Shown;
    };
    // Truncation differs from rounding down for negatives: -3.7 gives -3, not -4. Three billion
    // lies beyond the largest value, 2147483647, and is held there; the negative one is held at
    // the smallest, and not-a-number becomes 0.
    for (const Case& c : {Case{12.9f, 12}, Case{-3.7f, -3}, Case{3e9f, std::numeric_limits<std::int32_t>::max()},
                          Case{-3e9f, std::numeric_limits<std::int32_t>::min()},
                          Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.Balance);
        EventBuses::Current().Service.Publish(EventCurrencyChanged{.Type = CurrencyType::Soft, .Value = c.Balance});
        EXPECT_EQ(shown.Value(), c.Shown);
    }
}

// Completes Yard, Barn and Last in turn to cover the three outcomes: the next location has a
// scene, the next has none, and there is no next.
TEST_F(LocationList, CompletingALocationOpensTheNextOrShowsItComingSoon) {
    ASSERT_TRUE(list);
    LoadProgress();
    Enter("Yard");
    EventBuses::Current().Service.Publish(EventAllLocationQuestsDone{});
    // Barn moves from Locked to AvailableForPurchase, not straight to being open for a visit; the
    // locations after it are untouched.
    EXPECT_EQ(Shown(), (std::vector<LocationState>{CompletedAndLocked, AvailableForPurchase, Locked, Locked}));

    Enter("Barn");
    EventBuses::Current().Service.Publish(EventAllLocationQuestsDone{});
    // Soon has no scene, so it is marked ComingSoon and Barn stays Current instead of being closed
    // behind the player. Last is not opened in its place.
    EXPECT_EQ(Shown(), (std::vector<LocationState>{CompletedAndLocked, Current, ComingSoon, Locked}));

    Enter("Last");
    EventBuses::Current().Service.Publish(EventAllLocationQuestsDone{});
    // With nothing after it, Last is itself closed, while Barn keeps the Current it had when the
    // list reached Soon.
    EXPECT_EQ(Shown(), (std::vector<LocationState>{CompletedAndLocked, Current, ComingSoon, CompletedAndLocked}));
    // The completion event is published in all three cases, whatever became of the next location.
    EXPECT_EQ(completed, (std::vector<std::string>{"Yard", "Barn", "Last"}));
}

// Requests a purchase for a locked location, an available one, one without a scene and an unknown
// id; only the available one may change. The states are saved before the load because the items
// take them from there.
TEST_F(LocationList, OnlyALocationAvailableForPurchaseIsUnlocked) {
    ASSERT_TRUE(list);
    Saved("Barn", AvailableForPurchase);
    Saved("Last", AvailableForPurchase);
    LoadProgress();
    for (const char* id : {"Yard", "Barn", "Soon", "Nowhere"})
        EventBuses::Current().View.Publish(EventRequestLocationPurchase{.LocationId = id});
    // The same request is answered on the service bus as well as on the view bus used above.
    EventBuses::Current().Service.Publish(EventRequestLocationPurchase{.LocationId = "Last"});
    EXPECT_EQ(Shown(), (std::vector<LocationState>{Locked, AvailableToVisit, Locked, AvailableToVisit}));

    // The developer's unlock takes every location, whatever its state, but one without a scene.
    Get::Service<LocationPurchasingSystem>()->ForceUnlockAllLocations();
    // Yard goes from Locked to open without a purchase, while Soon stays Locked because there is
    // no scene to visit.
    EXPECT_EQ(Shown(), (std::vector<LocationState>{AvailableToVisit, AvailableToVisit, Locked, AvailableToVisit}));
}

// Starts with no saved records at all, so the Yard record found afterwards was made by the load
// itself.
TEST_F(LocationList, TheStartLocationHasASavedRecordOnceTheProgressLoads) {
    ASSERT_TRUE(list);
    LoadProgress();
    ASSERT_TRUE(progress->Locations.contains("Yard"));  // the settings' start location
    EXPECT_EQ(progress->Locations.at("Yard")->LocationState, Locked);
    EXPECT_EQ(Shown()[0], Locked);

    // One saved as waiting to be unlocked is unlocked when the progress loads.
    progress->Locations.at("Yard")->LocationState = AvailableForPurchase;
    // The state was changed in the saved record, not in the item, so another load is needed to
    // carry it over.
    LoadProgress();
    EXPECT_EQ(Shown()[0], AvailableToVisit);
}

}  // namespace
