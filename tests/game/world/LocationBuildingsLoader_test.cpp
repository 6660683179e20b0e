/*
 * Runs LocationBuildingsLoader over a small scene, economy and progress model made by hand. The
 * fixture builds a location with chosen views, ListedEconomy resolves the entries, and
 * RecordingRegistry makes buildings that remember being opened or closed. One load covers every
 * case at once, after which the test reads the model, the registry, the views and the error log.
 * Two ids stand for failures: "Unknown" has no economy record, and "Broken" has one but no
 * building is made for it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/progress/ProgressModel.h"
#include "game/world/buildings/BuildingEconomy.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ExteriorBuilding.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationBuildingsLoader.h"
#include "game/world/locations/LocationView.h"
#include "support/ErrorLog.h"
#include "support/HeadlessDevice.h"

namespace {

using namespace Tessarn;

/// A building that records whether the loader opened or closed it after its record was read.
class RecordingBuilding : public ExteriorBuilding {
public:
    using ExteriorBuilding::ExteriorBuilding;
    // The flags are cleared after the base call, so opening or closing done while the record is
    // read does not count. They end up true only if the loader calls Open or Close after
    // LoadFromModel.
    void LoadFromModel(engine::Shared<BuildingModel> model) override {
        ExteriorBuilding::LoadFromModel(std::move(model));
        Opened = Closed = false;
    }
    void Open() override {
        ExteriorBuilding::Open();
        Opened = true;
    }
    void Close() override {
        ExteriorBuilding::Close();
        Closed = true;
    }
    bool Opened = false;
    bool Closed = false;
};

/// A registry that makes a recording building for every id except "Broken".
class RecordingRegistry : public BuildingsSystem {
public:
    engine::Shared<Building> CreateBuilding(const std::string& id, const engine::Shared<BaseBuildingEconomy>& economy,
                                            BuildingView* view) override {
        // Noted before the check for "Broken", so the view is recorded even when no building is
        // made. The empty result tells the loader of the failure.
        Views[id] = view;
        if (id == "Broken") return {};
        auto building = MakeBuilding<RecordingBuilding>(id, economy);
        Made[id] = building;
        return building;
    }
    // Shares ownership with the caller, so the buildings can still be inspected after the load.
    std::map<std::string, engine::Shared<RecordingBuilding>> Made;
    // Plain pointers to components that belong to the scene; the value is null for a building
    // without a view.
    std::map<std::string, BuildingView*> Views;
};

// Builds a new record on each call, so no two buildings share one. Three levels leave room for the
// saved level 2 used below.
engine::Shared<BaseBuildingEconomy> ThreeLevels() {
    auto economy = engine::MakeShared<BaseBuildingEconomy>();
    economy->Levels.resize(3);
    return economy;
}

/// An economy file whose entries resolve to a kind record unless their id is "Unknown".
class ListedEconomy : public LocationEconomy {
public:
    // Keeps the order given, which is also the order in which the test expects the loader's
    // messages.
    ListedEconomy(std::vector<std::pair<std::string, int>> entries) {
        for (auto& [name, startLevel] : entries) {
            BuildingEconomy entry;
            entry.Name = name;
            entry.StartLevel = startLevel;
            BuildingEconomies.push_back(entry);
        }
    }
    std::optional<LocationBuilding> GetLocationBuilding(std::string_view name) override {
        // The entry stays in BuildingEconomies and only its lookup fails, which gives the loader a
        // listed building without a record.
        if (name == "Unknown") return std::nullopt;
        for (const auto& entry : BuildingEconomies)
            if (entry.Name == name)
                return LocationBuilding{entry.Name, ThreeLevels(), entry.StartLevel};
        return std::nullopt;
    }
};

class LocationBuildingsLoading : public support::HeadlessDevice {
protected:
    LocationBuildingsLoading() {
        // Registers a scene with an empty builder; the location object and its view are added by
        // hand once it is loaded.
        app->Scenes().Register("Yard", 0, [](engine::Scene&) {});
        scene = app->Scenes().Load("Yard");
        view = &scene->CreateObject("Location").AddComponent<LocationView>();
    }
    // Puts the view on an object of its own under the location and lists it in BuildingViews,
    // where the loader looks for it. The component belongs to that object, so the returned
    // reference stays valid as more views are added.
    BuildingView& AddView(const std::string& id) {
        auto& v = scene->CreateObject(id, &view->Owner()).AddComponent<BuildingView>();
        v.BuildingId = id;
        view->BuildingViews.emplace_back(&v);
        return v;
    }
    engine::Scene* scene = nullptr;
    LocationView* view = nullptr;
};

TEST_F(LocationBuildingsLoading, PairsEachBuildingWithItsViewAndRecordAndOpensWhatIsBuilt) {
    BuildingView& reception = AddView("Reception");
    BuildingView& bedroom = AddView("Bedroom");
    BuildingView& canteen = AddView("Canteen");
    AddView("Broken");
    AddView("Garden");  // no building of the file shows in it
    // Reception is built from the start, Bedroom starts at 0 but has a saved level 2, and Canteen
    // has not been bought. Parking has no view, Unknown no economy record, and Broken cannot be
    // made.
    ListedEconomy economy({{"Reception", 1}, {"Bedroom", 0}, {"Canteen", 0}, {"Parking", 0}, {"Unknown", 0}, {"Broken", 0}});
    LocationModel model;
    model.Buildings["Bedroom"] = engine::MakeShared<BuildingModel>();
    model.Buildings["Bedroom"]->Level = 2;
    RecordingRegistry registry;

    // Created just before the load, so it holds the messages of this load alone.
    support::ErrorLog log;
    LocationBuildingsLoader(registry).Load(economy, *view, model);

    // A new record takes the start level; a saved one is kept.
    ASSERT_TRUE(model.Buildings.contains("Reception"));
    EXPECT_EQ(model.Buildings["Reception"]->Level, 1);
    // Compared by pointer: the building works on the very record kept in the progress model, so
    // its changes reach what is saved.
    EXPECT_EQ(registry.Made["Reception"]->Model.Get(), model.Buildings["Reception"].Get());
    EXPECT_EQ(registry.Made["Bedroom"]->Model->Level, 2);
    // Built from the start or since: open; otherwise closed until bought.
    EXPECT_TRUE(registry.Made["Reception"]->Opened);
    EXPECT_TRUE(registry.Made["Bedroom"]->Opened);
    EXPECT_TRUE(registry.Made["Canteen"]->Closed);
    // A closed building gets a record too, at its start level of 0.
    EXPECT_EQ(model.Buildings["Canteen"]->Level, 0);
    // Views are handed to the registry and given their building's view-model.
    EXPECT_EQ(registry.Views["Reception"], &reception);
    // The view must share the building's own view-model, not hold an equal one.
    EXPECT_EQ(reception.Origin().Get(), registry.Made["Reception"]->GetViewOrigin().Get());
    EXPECT_EQ(bedroom.Origin().Get(), registry.Made["Bedroom"]->GetViewOrigin().Get());
    EXPECT_TRUE(canteen.Origin());
    EXPECT_EQ(registry.Views["Parking"], nullptr);
    // A building the registry could not make gets no record.
    EXPECT_FALSE(model.Buildings.contains("Broken"));

    // Building errors come in file order, then one line for the views left over. Broken's view is
    // not among them, because it was matched to its entry although no building came of it.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"[Locations] No matching view for building Parking",
                                                   "[Locations] Could not load building from id Unknown",
                                                   "[Locations] Not loaded views: Garden | "}));
}

}  // namespace
