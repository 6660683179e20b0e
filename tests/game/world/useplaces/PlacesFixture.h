/*
 * Puts together a small in-memory location for the use-place tests: a service table, an economy
 * text and a scene text, with the helpers that join them. Economy entries and scene views meet by
 * id, so a place needs an InteractablePlaces entry, a known kind and a listed view with the same
 * Id. The fixture's constructor completes both texts before handing them to YardFixture, then adds
 * effect prefabs and looks up the places system. Tests call Load() first, and then reach places
 * through Place() and Try(), which share the fixture's result fields.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene3d/SceneRenderer.h"
#include "game/presentation/lighting/LightingClasses.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ParkingPlacesCalculationService.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/useplaces/DirtyInteractablesListeningService.h"
#include "game/world/useplaces/InteractableEvents.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/BuildingsFixture.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

namespace support {

// The constructor passes this table whole to YardFixture. The rows include
// InteractableObjectsSystem, which the fixture fetches, and GameTimeService, which a test uses to
// set the hour. Rows with empty braces keep the registration's default options.
inline const Tessarn::ServiceRegistration kPlaceServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<Tessarn::GameTimeService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<Tessarn::LocationsCacheSystem>},
    {"ServiceBuildingsSystem", {.Priority = 450}, &MakeService<Tessarn::ServiceBuildingsSystem>},
    {"InteractableObjectsSystem", {.Priority = 400}, &MakeService<Tessarn::InteractableObjectsSystem>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<Tessarn::CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<Tessarn::BuildingsSystem>},
    {"ParkingPlacesCalculationService", {}, &MakeService<Tessarn::ParkingPlacesCalculationService>},
    {"DirtyInteractablesListeningService", {}, &MakeService<Tessarn::DirtyInteractablesListeningService>},
    {"LocationLoadService", {}, &MakeService<Tessarn::LocationLoadService>},
};

/// The kinds and places of the "Yard": two bowls sharing a line and a bed behind the reception's
/// bell (its level 1), a volunteer's desk, toys of which one needs its partner in use and one
/// names no partner, two trays dirtied together, a plate in the night canteen, two parking bays
/// and the parking gate with its own line. A duplicate, a place without a view and one of a
/// missing kind are the designer's mistakes.
inline constexpr const char* kYardPlaces = R"(,
 "InteractableObjects": [
  {"Name": "Bowl", "ActorType": [0], "ActionType": 6},
  {"Name": "Bed", "ActorType": [0], "ActionType": 1},
  {"Name": "Desk", "ActorType": [1], "ActionType": 0, "CustomInteractionDuration": 12},
  {"Name": "Toy", "ActorType": [0], "ActionType": 4},
  {"Name": "Tray", "ActorType": [0, 1], "ActionType": 5, "DirtyChance": 1},
  {"Name": "Plate", "ActorType": [0], "ActionType": 6},
  {"Name": "Bay", "ActorType": [0], "ActionType": 0},
  {"Name": "Gate", "ActorType": [0], "ActionType": 3}],
 "InteractablePlaces": [
  {"Name": "Bowl_1", "EconomyId": "Bowl", "OriginBuildingId": "Reception"},
  {"Name": "Bowl_2", "EconomyId": "Bowl", "OriginBuildingId": "Reception"},
  {"Name": "Bowl_1", "EconomyId": "Bed", "OriginBuildingId": "Reception"},
  {"Name": "Bed_1", "EconomyId": "Bed", "OriginBuildingId": "Reception", "OriginBuildingUpgradeId": "Bell",
   "OriginBuildingUpgradeRequiredLevel": 1},
  {"Name": "Desk_1", "EconomyId": "Desk", "OriginBuildingId": "Reception"},
  {"Name": "Toy_1", "EconomyId": "Toy", "OriginBuildingId": "Reception"},
  {"Name": "Toy_2", "EconomyId": "Toy", "OriginBuildingId": "Reception"},
  {"Name": "Toy_3", "EconomyId": "Toy", "OriginBuildingId": "Reception"},
  {"Name": "Tray_1", "EconomyId": "Tray", "OriginBuildingId": "Reception", "OriginBuildingUpgradeId": "Bell"},
  {"Name": "Tray_2", "EconomyId": "Tray", "OriginBuildingId": "Reception"},
  {"Name": "Ghost_1", "EconomyId": "Bowl", "OriginBuildingId": "Reception"},
  {"Name": "Odd_1", "EconomyId": "Nothing", "OriginBuildingId": "Reception"},
  {"Name": "Plate_1", "EconomyId": "Plate", "OriginBuildingId": "Canteen"},
  {"Name": "Bay_1", "EconomyId": "Bay", "OriginBuildingId": "Parking"},
  {"Name": "Bay_2", "EconomyId": "Bay", "OriginBuildingId": "Parking"},
  {"Name": "Gate_1", "EconomyId": "Gate", "OriginBuildingId": "Parking"}]
})";

// Not valid JSON until YardPlacesScene() fills the percent marks. References are paths below the
// root, such as Reception/Line/Q0, so renaming or moving a node means changing each path to it.
// Positions are local and add up: Bowl_1 stands at z 1 and its Exit at z 1 under it, so the exit
// is at z 2 in the world. Ghost_1 has no node here, Odd_1 has one though its kind is missing, and
// Stray repeats Bowl_2's Id without a building.
inline constexpr const char* kYardPlacesScene = R"({"name": "Yard", "components": {"LocationView": {"LocationIndex": 1,
  "BuildingViews": ["Reception", "Canteen", "Energy", "Management", "Vault", "Parking"],
  "InteractableObjects": ["Reception/Bowl_1", "Reception/Bowl_2", "Reception/Bed_1", "Reception/Desk_1",
    "Reception/Toy_1", "Reception/Toy_2", "Reception/Toy_3", "Reception/Tray_1", "Reception/Tray_2",
    "Reception/Odd_1", "Canteen/Plate_1", "Parking/Bay_1", "Parking/Bay_2", "Parking/Gate_1", "Stray"]}},
 "children": [
  {"name": "Reception", "components": {"BuildingView": {"BuildingId": "Reception"}}, "children": [
    %Reception%,
    {"name": "Line", "components": {"InteractableObjectQueueView": {"QueuePlaces": ["Reception/Line/Q0", "Reception/Line/Q1", "Reception/Line/Q2"]}},
     "children": [{"name": "Q0", "position": {"x": 1, "y": 0, "z": 0}}, {"name": "Q1", "position": {"x": 2, "y": 0, "z": 0}},
                  {"name": "Q2", "position": {"x": 3, "y": 0, "z": 0}}]},
    {"name": "Bowl_1", "position": {"x": 0, "y": 0, "z": 1}, "components": {"InteractableObjectView": {"Id": "Bowl_1",
      "OriginBuildingView": "Reception", "Queue": "Reception/Line", "ExitPosition": "Reception/Bowl_1/Exit"}},
     "children": [{"name": "Exit", "position": {"x": 0, "y": 0, "z": 1}}]},
    {"name": "Bowl_2", "components": {"InteractableObjectView": {"Id": "Bowl_2", "OriginBuildingView": "Reception", "Queue": "Reception/Line"}}},
    {"name": "Bed_1", "components": {"InteractableObjectView": {"Id": "Bed_1", "OriginBuildingView": "Reception"}}},
    {"name": "Desk_1", "components": {"InteractableObjectView": {"Id": "Desk_1", "OriginBuildingView": "Reception"}}},
    {"name": "Toy_1", "components": {"InteractableObjectView": {"Id": "Toy_1", "OriginBuildingView": "Reception",
        "Params": ["Reception/Toy_1"]},
      "InteractableObjectParam_RequiredPairInteractable": {"Pair": "Reception/Toy_2", "_self": "Reception/Toy_1",
        "_pairAnimationBoolKey": "IsPlaying"}}},
    {"name": "Toy_2", "components": {"InteractableObjectView": {"Id": "Toy_2", "OriginBuildingView": "Reception"}}},
    {"name": "Toy_3", "components": {"InteractableObjectView": {"Id": "Toy_3", "OriginBuildingView": "Reception",
        "Params": ["Reception/Toy_3"]}, "InteractableObjectParam_RequiredPairInteractable": {}}},
    {"name": "Tray_1", "components": {"InteractableObjectView": {"Id": "Tray_1", "OriginBuildingView": "Reception",
        "Params": ["Reception/Tray_1"]}, "InteractableObjectParam_Synchronize": {"Pair": "Reception/Tray_2"}}},
    {"name": "Tray_2", "components": {"InteractableObjectView": {"Id": "Tray_2", "OriginBuildingView": "Reception"}}},
    {"name": "Odd_1", "components": {"InteractableObjectView": {"Id": "Odd_1", "OriginBuildingView": "Reception"}}}]},
  {"name": "Canteen", "components": {"BuildingView": {"BuildingId": "Canteen"}}, "children": [
    {"name": "Plate_1", "components": {"InteractableObjectView": {"Id": "Plate_1", "OriginBuildingView": "Canteen"}}}]},
  {"name": "Energy", "components": {"BuildingView": {"BuildingId": "Energy"}}, "children": [%Energy%]},
  {"name": "Management", "components": {"BuildingView": {"BuildingId": "Management"}}, "children": [%Management%]},
  {"name": "Vault", "components": {"BuildingView": {"BuildingId": "Vault"}}, "children": [%Vault%]},
  {"name": "Parking", "components": {"BuildingView": {"BuildingId": "Parking"}}, "children": [
    %Parking%,
    {"name": "GateLine", "components": {"InteractableObjectQueueView": {"QueuePlaces": ["Parking/GateLine/Q0"]}},
     "children": [{"name": "Q0"}]},
    {"name": "Bay_1", "components": {"InteractableObjectView": {"Id": "Bay_1", "OriginBuildingView": "Parking"}}},
    {"name": "Bay_2", "components": {"InteractableObjectView": {"Id": "Bay_2", "OriginBuildingView": "Parking"}}},
    {"name": "Gate_1", "components": {"InteractableObjectView": {"Id": "Gate_1", "OriginBuildingView": "Parking", "Queue": "Parking/GateLine"}}}]},
  {"name": "Stray", "components": {"InteractableObjectView": {"Id": "Bowl_2"}}}]})";

/// The upgrade views of the shelter's buildings, as the buildings' own tests author them.
struct YardUpgradeViews : BuildingsFixture {
    using BuildingsFixture::UpgradeViews;
};

/// The scene with every building's upgrade views put in place of its %Building% mark.
inline std::string YardPlacesScene() {
    std::string scene = kYardPlacesScene;
    // The canteen is left out because its node carries no mark. An id without a mark would make
    // find return npos, and replace would then throw std::out_of_range.
    for (const char* id : {"Reception", "Energy", "Management", "Vault", "Parking"}) {
        const std::string mark = std::string("%") + id + "%";
        // The percent signs keep the search off the plain building names that fill the scene. Only
        // the first match is replaced, which is enough as each mark occurs once. The mark stands
        // as an element of a children array, with its own comma after it where siblings follow, so
        // the inserted text must be comma-separated objects with no trailing comma.
        scene.replace(scene.find(mark), mark.size(), YardUpgradeViews::UpgradeViews(id));
    }
    // The bell's first state has a shape, which a dirty place of the bell paints over.
    const std::string state = R"({"name": "State1", "active": false})";
    // The bell comes in with the upgrade views, so this has to run after the loop. The inner
    // search finds the bell and the outer one starts from there, which skips any State1 of an
    // earlier upgrade. The match is exact, spaces included: if the upgrade views' text is laid out
    // differently, the replace below throws.
    const auto at = scene.find(state, scene.find(R"("Id": "Bell")"));
    scene.replace(at, state.size(), R"({"name": "State1", "active": false, "children": [{"name": "Box", "components": {"MeshRenderer": {}}}]})");
    return scene;
}

/// A character that takes places in the tests.
struct TestOccupier : Tessarn::IOccupier {};

/// The "Yard" with its use-places, loaded for a new player.
class PlacesFixture : public YardFixture {
protected:
    PlacesFixture()
        : YardFixture(YardPlacesScene(), Economy(), kPlaceServices, [](engine::Application& game) {
              // Scene text names its components by string, so their classes must be registered
              // before a scene using them is loaded. This callback does it for the rendering and
              // lighting classes.
              engine::SceneRenderer::RegisterClasses(game);
              Tessarn::RegisterLightingClasses(game.Classes());
          }) {
        // Each effect becomes a prefab file of one object with a bare VfxView; the first is
        // Prefabs/VFX/VFX_BrokenInteractable.json. The base class is complete by now, so its
        // assets folder can be written to.
        for (const char* effect : {"VFX_BrokenInteractable", "VFX_SuccessfulClean"})
            assets.Write(std::string("Prefabs/VFX/") + effect + ".json",
                         std::string(R"({"name": ")") + effect + R"(", "components": {"VfxView": {}}})");
        // Fetched once and not owned here. Tests keep using the same pointer through an unload and
        // a second load.
        places = Tessarn::Get::Service<Tessarn::InteractableObjectsSystem>();
    }

    // Static because the constructor calls it for the base class's argument, when no part of the
    // object exists yet.
    static std::string Economy() {
        std::string economy = kYardEconomy;
        // Cuts the last closing brace and whatever follows it, so that kYardPlaces can continue
        // the same object: {"A": 1} becomes {"A": 1 and then gets the leading comma, the two
        // arrays and a new closing brace. The base economy therefore needs at least one entry of
        // its own.
        economy.resize(economy.rfind('}'));
        return economy + kYardPlaces;
    }

    // Steps are a fixed sixtieth of a second, so 60 frames advance the game by about one second
    // however fast the test runs.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->RunFrame(1.0 / 60, false);
    }
    // Gives an empty pointer once the location is unloaded. A place kept from before an unload is
    // not the one the next load makes, so ask again after each Load().
    Tessarn::InteractablePtr Place(const std::string& id) const { return places->GetInteractable(id); }

    /// Tries `actor`'s `action` at the building, with no previous line.
    Tessarn::InteractableObjectOccupyResult Try(Tessarn::IOccupier& who, const std::string& building,
                                                Tessarn::InteractableObjectActionType action,
                                                Tessarn::CharacterType actor = Tessarn::CharacterType::Pet) {
        taken = {};
        // The line is an input as well as a result: one passed in narrows the candidates to its
        // own places. Left over from an attempt at the bowls, it would make a following try for
        // the trays fail with NoAvailableObjects.
        line = {};
        // On success the occupier holds the place until it is freed, so a test that tries several
        // cases in a row frees it in between.
        return places->TryOccupy(&who, Find(building), actor, action, false, nullptr, taken, line);
    }

    Tessarn::InteractableObjectsSystem* places = nullptr;
    // Both results belong to the latest Try() only; copy them to keep them past the next one.
    Tessarn::InteractablePtr taken;
    Tessarn::QueuePtr line;
    // Separate objects because holding is tracked per occupier: a bay held by a and b stays
    // occupied after a frees it, and a call from c changes nothing.
    TestOccupier a, b, c;
};

}  // namespace support
