/*
 * Checks what happens when a location is loaded, reloaded, unloaded or refused, and how the active
 * location is chosen from the player's progress. The fixture writes a list whose entries mostly
 * each fail in one way, starts the load services and records load and unload events as text in the
 * order they arrive. Tests hand the loader a saved record and then compare that record, the
 * events, the view variables and the number of live scene roots. Removed scenes disappear at the
 * end of a frame, so a frame must run before roots are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/economy/files/EconomyUtils.h"
#include "game/framework/events/EventBuses.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceLocator.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/utils/MiscExtensions.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/locations/LocationClasses.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/LocationServices.h"
#include "support/ErrorLog.h"

using namespace Tessarn;

namespace {

// The list: "Yard" and "Barn" share one scene and economy; the others each break one rule.
constexpr const char* kList = R"({"Locations": [
  {"Id": "Yard", "Economy": "YardEconomy", "ViewTemplateName": "Yard", "LocationStartTime": {"Hour": 9, "Minute": 30}},
  {"Id": "Barn", "Economy": "YardEconomy", "ViewTemplateName": "Yard"},
  {"Id": "NoScene", "Economy": "YardEconomy", "ViewTemplateName": "Nowhere"},
  {"Id": "Climbs", "Economy": "YardEconomy", "ViewTemplateName": "../SettingsLinker"},
  {"Id": "Rooted", "Economy": "YardEconomy", "ViewTemplateName": "/etc/passwd"},
  {"Id": "Blank", "Economy": "YardEconomy", "ViewTemplateName": "  "},
  {"Id": "NoEconomy", "Economy": "MissingEconomy", "ViewTemplateName": "Yard"},
  {"Id": "NoView", "Economy": "YardEconomy", "ViewTemplateName": "Plain"}
]})";

// A small location on the simulated device, with the services a load calls.
class LocationLoad : public ::testing::Test {
protected:
    // The economy file is first written while no application exists yet, so that all assets are in
    // place when the services start. The listeners are unowned and append to the fixture's event
    // list.
    LocationLoad() {
        assets.Write("SettingsLinker.json", "{}");
        assets.Write("Locations/GlobalLocationData.json", kList);
        // The zoom value of 5 is there to be found again on the loaded view, showing that
        // component fields come from the scene file.
        assets.Write("Locations/Yard.json", R"({"name": "Yard", "components": {"LocationView": {"ZoomMin": 5}}})");
        // A scene that can be read but carries no LocationView, for the NoView entry.
        assets.Write("Locations/Plain.json", R"({"name": "Plain"})");
        WriteEconomy(R"([{"id": "SoftCurrencyStartValue", "value": "100"}])");
        app = support::StartLocationServices(sim, assets.Root(), support::kLocationLoadServices);
        loader = Get::Service<LocationLoadService>();
        clock = Get::Service<GameTimeService>();
        auto& bus = EventBuses::Current().Service;
        bus.Subscribe<EventLocationLoaded>(engine::Delegate<void(const EventLocationLoaded&)>::Unowned(
            [this](const EventLocationLoaded& e) { events.push_back("loaded " + e.Id); }));
        bus.Subscribe<EventLocationUnloaded>(engine::Delegate<void(const EventLocationUnloaded&)>::Unowned(
            [this](const EventLocationUnloaded& e) { events.push_back("unloaded " + e.Id); }));
    }

    // Takes the constants as ready JSON array text and places it in the economy file unchanged, so
    // the caller must pass valid JSON where it wants a readable file.
    void WriteEconomy(const std::string& constants) {
        assets.Write("GroupA/YardEconomy.json", R"({"LocationId": 1, "LocationConstants": )" + constants + "}");
        // Once the services run, an economy may already have been read, so the cache is dropped
        // for the next load to see the new constants. During the constructor's call there is no
        // application and the reset is skipped.
        if (app) LocationInfoUtil::ResetCache();
    }
    // Makes a record that belongs to no progress object. A last time of 0 stands for a location
    // never visited, and the state is left at its default, Locked.
    static engine::Shared<LocationModel> Record(float coins, std::int32_t lastUnixTime) {
        auto model = engine::MakeShared<LocationModel>();
        model->SoftCurrency = coins;
        model->LastUnixTime = lastUnixTime;
        return model;
    }
    std::int64_t DaySeconds() const { return MiscExtensions::GetCurrentDaySeconds(clock->GameTime()); }
    // Runs one frame before counting, so that scenes unloaded earlier are really gone. Calling it
    // therefore moves the application on by a sixtieth of a second.
    std::size_t LiveRoots() {
        app->RunFrame(1.0 / 60, false);
        return app->Scenes().Persistent().Roots().size();
    }

    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    std::unique_ptr<engine::Application> app;
    LocationLoadService* loader = nullptr;
    GameTimeService* clock = nullptr;
    std::vector<std::string> events;
};

// A record with a last time of 0 is raised to the start coins, made Current and given the
// location's start time. A revisit changes none of these.
TEST_F(LocationLoad, AFirstVisitGetsItsStartCoinsStateAndTimeOfDay) {
    ASSERT_TRUE(loader && clock);
    struct Case {
        const char* Name;
        const char* Constants;
        float Coins;
        std::int32_t LastUnixTime;
        float ExpectedCoins;
        bool FirstVisit;
    };
    // The start value is a minimum, not a gift on top: 50 becomes 100, but 150 stays 150. A
    // missing value, or text that is no number, leaves the coins alone and does not stop the load.
    const Case cases[] = {
        {"raised to the start value", R"([{"id": "SoftCurrencyStartValue", "value": "100"}])", 50, 0, 100, true},
        {"more than the start value", R"([{"id": "SoftCurrencyStartValue", "value": "100"}])", 150, 0, 150, true},
        {"start value not a number", R"([{"id": "SoftCurrencyStartValue", "value": "abc"}])", 50, 0, 50, true},
        {"start value missing", "[]", 50, 0, 50, true},
        {"a revisit", R"([{"id": "SoftCurrencyStartValue", "value": "100"}])", 50, 1'700'000'000, 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteEconomy(c.Constants);
        // Read before the load, since a revisit must leave the clock where it was; no frame runs
        // between the two readings.
        const std::int64_t before = DaySeconds();
        auto model = Record(c.Coins, c.LastUnixTime);
        loader->LoadLocation("Yard", model);
        // Stops at a refused load, whose untouched record would make the checks below fail for the
        // wrong reason.
        ASSERT_EQ(loader->CurrentLocationId(), "Yard");
        EXPECT_FLOAT_EQ(model->SoftCurrency, c.ExpectedCoins);
        // The revisit keeps the Locked that the record was made with, so the loader sets Current
        // on a first visit only.
        EXPECT_EQ(model->LocationState, c.FirstVisit ? LocationState::Current : LocationState::Locked);
        // Yard's start time of 9:30 is 9 * 3600 + 30 * 60 = 34200 seconds into the day.
        EXPECT_EQ(DaySeconds(), c.FirstVisit ? 9 * 3600 + 30 * 60 : before);
    }
}

// Follows the exact order of events over three loads, the second of them of the location already
// loaded.
TEST_F(LocationLoad, ALoadUnloadsFirstAndAnUnloadOfNothingPublishesNothing) {
    ASSERT_TRUE(loader);
    loader->UnloadLocation();
    EXPECT_TRUE(events.empty());

    auto model = Record(0, 0);
    loader->LoadLocation("Yard", model);
    // Loading the current location again is not skipped: it is unloaded and loaded afresh, even
    // with the same record.
    loader->LoadLocation("Yard", model);
    loader->LoadLocation("Barn", Record(0, 0));
    // The first load has nothing before it and so publishes no unload; each later one announces
    // the old location's unload before its own load.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Yard", "unloaded Yard", "loaded Yard", "unloaded Yard",
                                                 "loaded Barn"}));
    EXPECT_EQ(Get::ViewVars().CurrentLocationId.Value(), "Barn");
    ASSERT_TRUE(loader->CurrentLocationView());
    // Barn uses the same scene file as Yard, so its view carries the same zoom value.
    EXPECT_FLOAT_EQ(loader->CurrentLocationView()->ZoomMin, 5.0f);
    EXPECT_EQ(loader->CurrentLocationInfo()->Id, "Barn");
    EXPECT_EQ(LiveRoots(), 1u);  // the old scenes are gone at the end of the frame

    loader->UnloadLocation();
    EXPECT_FALSE(loader->IsLocationLoaded());
    // After an unload the shown id holds no value at all, which is not the same as an empty id.
    EXPECT_EQ(Get::ViewVars().CurrentLocationId.Value(), std::nullopt);
    EXPECT_EQ(LiveRoots(), 0u);
}

// Each case starts from a loaded Yard, so the test can tell that a refusal still unloads the old
// location and puts nothing in its place.
TEST_F(LocationLoad, ARefusedLoadNamesTheFileMakesNoSceneAndLeavesNoCurrentLocation) {
    ASSERT_TRUE(loader);
    struct Case {
        const char* Id;
        const char* Logged;
    };
    // Covers an id the list lacks, a scene file that does not exist, template names that lead out
    // of the scene folder, a blank name, a missing economy and a scene without a view. The
    // climbing name points at the SettingsLinker.json written by the fixture, so it names a file
    // that does exist.
    const Case cases[] = {
        {"Unknown", "No location info about such id (Unknown). Location load denied."},
        {"NoScene", "assets/Locations/Nowhere.json: Location view prefab Nowhere not found. Location id: NoScene."},
        {"Climbs", "../SettingsLinker"},
        {"Rooted", "/etc/passwd"},
        {"Blank", "GlobalLocationData.json"},
        {"NoEconomy", "MissingEconomy"},
        {"NoView", "assets/Locations/Plain.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        loader->LoadLocation("Yard", Record(0, 0));
        // Yard's own events are dropped, so what remains was published by the refused load alone.
        events.clear();
        // Created after the good load and ended with each pass, so the count of lines belongs to
        // one refusal.
        support::ErrorLog log;
        loader->LoadLocation(c.Id, Record(0, 0));
        EXPECT_EQ(events, std::vector<std::string>{"unloaded Yard"});
        EXPECT_FALSE(loader->IsLocationLoaded());
        EXPECT_EQ(Get::ViewVars().CurrentLocationId.Value(), std::nullopt);
        // A refusal is reported once, not again by each step that gives up. It is an assertion
        // because the next check reads the first line.
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_NE(log.Lines[0].find(c.Logged), std::string::npos) << log.Lines[0];
        // Neither the old scene nor a half-built new one is left behind.
        EXPECT_EQ(LiveRoots(), 0u);
    }

    // Without a saved record nothing is loaded either, and the next load works as ever.
    support::ErrorLog log;
    loader->LoadLocation("Yard", {});
    EXPECT_FALSE(loader->IsLocationLoaded());
    EXPECT_EQ(log.Lines.size(), 1u);
    loader->LoadLocation("Yard", Record(0, 0));
    EXPECT_TRUE(loader->IsLocationLoaded());
}

// The location to load is taken from the progress, with Yard given as the start to fall back on.
// The choice is written back to the progress, so the next start agrees with what was loaded.
TEST_F(LocationLoad, TheActiveLocationFallsBackToTheStartWhenTheListLacksIt) {
    ASSERT_TRUE(loader);
    struct Case {
        const char* Name;
        // No value leaves the progress field as it was constructed; otherwise the text is written
        // to it.
        std::optional<std::string> Active;
        std::string Loaded;
        bool Warned;
    };
    const Case cases[] = {
        {"a new player", std::nullopt, "Yard", false},
        {"an empty one", "", "Yard", false},
        {"a saved location", "Barn", "Barn", false},
        {"a location the list lacks", "Gone", "Yard", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerProgressData progress;
        if (c.Active) progress.ActiveLocation = *c.Active;
        // Gone has a saved record in every case, which shows that a record alone is not enough:
        // the list must know the id too.
        progress.Locations.insert_or_assign("Gone", Record(7, 1));
        support::ErrorLog log;
        loader->LoadActiveLocation(progress, "Yard");
        EXPECT_EQ(loader->CurrentLocationId(), c.Loaded);
        EXPECT_EQ(progress.ActiveLocation, c.Loaded);
        ASSERT_TRUE(progress.Locations.contains(c.Loaded));
        // The loader works on the very record held in the progress, so what happens in the
        // location reaches the save without being copied back.
        EXPECT_EQ(progress.Locations.at(c.Loaded), loader->CurrentLocationModel());
        EXPECT_EQ(progress.Locations.at("Gone")->SoftCurrency, 7.0f);  // kept for a later list
        // Falling back is worth a warning only when a named location is missing from the list; a
        // new player starts silently. None of the cases counts as an error.
        EXPECT_EQ(log.Warnings.size(), c.Warned ? 1u : 0u);
        EXPECT_TRUE(log.Lines.empty());
    }
}

}  // namespace
