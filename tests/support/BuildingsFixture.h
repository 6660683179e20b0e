/*
 * Builds a small location out of JSON written to a temporary assets folder, and starts game
 * services over it on a simulated device. YardFixture writes the files, starts the services and
 * keeps pointers to the ones the tests use; BuildingsFixture adds a generated scene, the wallet
 * and shortcuts for coins and stats. Construction only prepares: a test calls Load itself, so it
 * can set up the record or subscribe to events first. The scene and the economy are joined by
 * names, so an id changed in one has to change in the other.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/framework/services/ServiceRegistration.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressServiceFactories.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/EnergySystem.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationsCacheSystem.h"
#include "platform/simulated/SimulatedPlatform.h"
#include "support/AssetFolder.h"
#include "support/ErrorLog.h"
#include "support/LocationServices.h"

namespace support {

/// The services that make, announce and count a location's buildings.
inline const Tessarn::ServiceRegistration kBuildingServices[] = {
    {"ProgressValidationService", {.Priority = 10000}, &Tessarn::MakeProgressValidationService},
    {"GameTimeService", {.Priority = 1100}, &MakeService<Tessarn::GameTimeService>},
    {"LocationsCacheSystem", {.Priority = 1000}, &MakeService<Tessarn::LocationsCacheSystem>},
    {"ServiceBuildingsSystem", {.Priority = 450}, &MakeService<Tessarn::ServiceBuildingsSystem>},
    {"CurrencySystem", {.Priority = 200}, &MakeService<Tessarn::CurrencySystem>},
    {"BuildingsSystem", {.Priority = 100}, &MakeService<Tessarn::BuildingsSystem>},
    {"EnergySystem", {}, &MakeService<Tessarn::EnergySystem>},
    {"RoomsCapacityCalculationService", {}, &MakeService<Tessarn::RoomsCapacityCalculationService>},
    {"LocationLoadService", {}, &MakeService<Tessarn::LocationLoadService>},
};

/// A small shelter "Yard": a reception (built, a desk and a gem-priced bell), a canteen not yet
/// bought that works at night, an energy building, the management office with one research,
/// a vault whose safe follows the office's level, and a parking area.
inline constexpr const char* kYardEconomy = R"({"LocationId": 1,
 "LocationConstants": [{"id": "SoftCurrencyStartValue", "value": "500"}],
 "BuildingEconomies": [
  {"Name": "Reception", "EconomyId": "Y_Reception", "StartLevel": 1, "Levels": [
    {"PurchasePrice": 0, "BuildingTime": 10, "Stats": {"m_keys": [5], "m_values": [1]}},
    {"PurchasePrice": 100, "BuildingTime": 60, "Stats": {"m_keys": [5], "m_values": [2]}},
    {"PurchasePrice": 300, "BuildingTime": 600, "Stats": {"m_keys": [5], "m_values": [3]}}]},
  {"Name": "Canteen", "EconomyId": "Y_Canteen", "StartLevel": 0, "Levels": [
    {"PurchasePrice": 150, "BuildingTime": 30, "Stats": {"m_keys": [5], "m_values": [2]}},
    {"PurchasePrice": 400, "BuildingTime": 90, "Stats": {"m_keys": [5], "m_values": [3]}}]},
  {"Name": "Energy", "EconomyId": "Y_Energy", "StartLevel": 1, "Levels": [{"BuildingTime": 10}]},
  {"Name": "Management", "EconomyId": "Y_Management", "StartLevel": 1,
   "Levels": [{"BuildingTime": 10}, {"PurchasePrice": 500, "BuildingTime": 60}]},
  {"Name": "Vault", "EconomyId": "Y_Vault", "StartLevel": 1, "Levels": [{"BuildingTime": 10}]},
  {"Name": "Parking", "EconomyId": "Y_Parking", "StartLevel": 1, "Levels": [{"BuildingTime": 10}]}],
 "Services": [
  {"Id": "Y_Reception", "Type": 0, "BaseIncome": 10, "BaseServiceDuration": 15, "Upgrades": [
    {"Id": "Desk", "StartLevel": 1, "Levels": [
      {"PurchasePrice": 0, "BuildingTime": 10, "Stats": {"m_keys": [0, 5], "m_values": [10, 1]}},
      {"PurchasePrice": 50, "RoomLevelRequired": 1, "BuildingTime": 20, "Stats": {"m_keys": [0, 5], "m_values": [20, 2]}},
      {"PurchasePrice": 120, "RoomLevelRequired": 2, "BuildingTime": 30, "Stats": {"m_keys": [0, 5], "m_values": [40, 3]}}]},
    {"Id": "Bell", "StartLevel": 0, "Levels": [
      {"PurchasePrice": 80, "RoomLevelRequired": 1, "BuildingTime": 20, "Stats": {"m_keys": [2], "m_values": [0.25]}},
      {"PurchasePrice": 9, "CurrencyType": 1, "RoomLevelRequired": 1, "BuildingTime": 20, "Stats": {"m_keys": [2], "m_values": [0.5]}}]}]},
  {"Id": "Y_Canteen", "Type": 1, "BaseIncome": 12, "BaseServiceDuration": 20,
   "WorkingHours": {"Time1": {"Hour": 22, "Minute": 0}, "Time2": {"Hour": 6, "Minute": 0}}},
  {"Id": "Y_Energy", "Type": 6, "BaseIncome": 0, "Upgrades": [
    {"Id": "Generator", "StartLevel": 1, "Levels": [
      {"BuildingTime": 10, "Stats": {"m_keys": [6], "m_values": [10]}},
      {"PurchasePrice": 200, "BuildingTime": 10, "Stats": {"m_keys": [6], "m_values": [20]}}]}]}],
 "Management": [{"Id": "Y_Management", "Type": 9, "BaseIncome": 0, "Upgrades": [
    {"Id": "Kennels", "StartLevel": 1, "LocalizeId": "Management_Kennels", "Levels": [
      {"BuildingTime": 10, "Stats": {"m_keys": [8], "m_values": [5]}},
      {"PurchasePrice": 100, "BuildingTime": 10, "Stats": {"m_keys": [8], "m_values": [8]}},
      {"PurchasePrice": 200, "BuildingTime": 10, "Stats": {"m_keys": [8], "m_values": [7.9]}}]},
    {"Id": "Research_Canteen", "StartLevel": 0, "LocalizeId": "Research_Canteen", "Levels": [
      {"PurchasePrice": 300, "BuildingTime": 60, "Researches": {"m_keys": [5], "m_values": [1]}},
      {"PurchasePrice": 600, "BuildingTime": 120, "Researches": {"m_keys": [5], "m_values": [2]}}]}]}],
 "Vaults": [{"Id": "Y_Vault", "Type": 8, "BaseIncome": 0, "Upgrades": [
    {"Id": "Safe", "StartLevel": 1, "Levels": [
      {"BuildingTime": 10, "Stats": {"m_keys": [9], "m_values": [2000]}},
      {"PurchasePrice": 400, "RoomLevelRequired": 2, "BuildingTime": 60, "Stats": {"m_keys": [9], "m_values": [4000]}}]}]}],
 "Parking": [{"Id": "Y_Parking", "Type": 0, "BaseIncome": 6, "Upgrades": [
    {"Id": "Gate", "StartLevel": 1, "Levels": [{"BuildingTime": 10, "Stats": {"m_keys": [4], "m_values": [6]}},
      {"PurchasePrice": 5, "BuildingTime": 10, "Stats": {"m_keys": [4], "m_values": [8]}}]}]}]
})";

/// The "Yard" on the simulated device: `scene` and `economy` written to a fresh assets folder and
/// `services` started over it; `Load` brings it in for a new player.
class YardFixture : public ::testing::Test {
protected:
    YardFixture(const std::string& scene, const std::string& economy, std::span<const Tessarn::ServiceRegistration> services,
                const std::function<void(engine::Application&)>& registerMore = {}) {
        assets.Write("SettingsLinker.json", "{}");
        // The chain of names starts here: loading "Yard" leads to the economy "YardEconomy" and
        // the template "Yard", which are the names of the two files written below. Renaming a file
        // means changing this entry too.
        assets.Write("Locations/GlobalLocationData.json",
                     R"({"Locations": [{"Id": "Yard", "Economy": "YardEconomy", "ViewTemplateName": "Yard"}]})");
        assets.Write("Locations/Yard.json", scene);
        assets.Write("GroupA/YardEconomy.json", economy);
        // Comes after the files are written, since the services start over this folder, and before
        // the lookups below, which need running services.
        app = StartLocationServices(sim, assets.Root(), services, registerMore);
        loader = Tessarn::Get::Service<Tessarn::LocationLoadService>();
        buildings = Tessarn::Get::Service<Tessarn::BuildingsSystem>();
    }

    // Passes the fixture's own record each time, so a second load goes on from the progress of the
    // first.
    void Load() { loader->LoadLocation("Yard", record); }
    engine::Shared<Tessarn::Building> Find(const std::string& id) const { return buildings->GetBuildingById(id); }

    /// Records the events `T` of the service bus, in order.
    template <class T>
    void Record(const char* name) {
        // The delegate holds bare pointers to the fixture and to the name, and the name is copied
        // into the list only when an event arrives. Pass a string literal, or a text that lives as
        // long as the subscription. Subscribe before the call whose events are wanted, as earlier
        // ones are not recorded.
        Tessarn::EventBuses::Current().Service.Subscribe<T>(
            engine::Delegate<void(const T&)>::Unowned([this, name](const T&) { events.push_back(name); }));
    }

    support::ErrorLog log;
    support::AssetFolder assets;
    platform::simulated::Simulated sim;
    // Declared after the log, the assets and the simulated device, so it is destroyed before them
    // and the services can still reach all three while they shut down.
    std::unique_ptr<engine::Application> app;
    // This pointer and the next are borrowed from the running services, and must not be used once
    // the application is gone.
    Tessarn::LocationLoadService* loader = nullptr;
    Tessarn::BuildingsSystem* buildings = nullptr;
    // Starts out empty, which is what makes the first load that of a new player. A test may fill
    // it before calling Load.
    engine::Shared<Tessarn::LocationModel> record = engine::MakeShared<Tessarn::LocationModel>();
    // The names given to Record, one for each event received, so that a test can compare the order
    // across event types.
    std::vector<std::string> events;
};

/// The "Yard" with the building services, every building's upgrade views below it.
class BuildingsFixture : public YardFixture {
protected:
    // Passes on to the constructor below with the default economy and service list. The scene is
    // the same for both, so another economy still has to use its building and upgrade ids.
    BuildingsFixture() : BuildingsFixture(kYardEconomy, kBuildingServices) {}
    /// The same scene with another economy and more services.
    BuildingsFixture(const std::string& economy, std::span<const Tessarn::ServiceRegistration> services)
        : YardFixture(Scene(), economy, services) {
        // Looked up once the base class has started the services. The coin helpers go through this
        // pointer, so a service list passed in has to include the CurrencySystem for them to work.
        wallet = Tessarn::Get::Service<Tessarn::CurrencySystem>();
    }

    // Unloads and loads with the same record, which shows whether a change was kept in the record
    // or only in the live buildings.
    void Reload() {
        loader->UnloadLocation();
        Load();
    }
    void SetCoins(float coins) const { wallet->SetCurrencyUntracked(Tessarn::CurrencyType::Soft, coins); }
    float Coins() const { return wallet->GetCurrency(Tessarn::CurrencyType::Soft); }
    // Follows both the building and its value without a check, so the id must belong to a loaded
    // building that has this stat. For a building or stat that may be absent, use Find and test
    // the result.
    float Stat(const std::string& id, Tessarn::BuildingStatType stat) const { return *Find(id)->GetStatValue(stat); }

    static std::string Scene() {
        // Left open after the start of the BuildingViews list; the loop adds the ids and the
        // return statement closes it.
        std::string scene = R"({"name": "Yard", "components": {"LocationView": {"LocationIndex": 1, "BuildingViews": [)";
        std::string children;
        for (const char* id : kIds) {
            // Both lists take their comma from whether the children are still empty, so this line
            // must stay before the one that adds the child. The other way round, the very first id
            // would get a comma in front of it.
            scene += std::string(children.empty() ? "" : ", ") + "\"" + id + "\"";
            // Each building is an object named after its id, with a BuildingView that carries the
            // same id, and its upgrade views as children. Canteen has no upgrades, so its list of
            // children is empty.
            children += std::string(children.empty() ? "" : ", ") + R"({"name": ")" + id +
                        R"(", "components": {"BuildingView": {"BuildingId": ")" + id + R"("}}, "children": [)" +
                        UpgradeViews(id) + "]}";
        }
        // Closes the id list, the LocationView and the components, then adds the children beside
        // them and closes the root object.
        return scene + "]}}, \"children\": [" + children + "]}";
    }

    // These are the "Name" values of the economy, not its "EconomyId" values such as Y_Reception.
    static constexpr const char* kIds[] = {"Reception", "Canteen", "Energy", "Management", "Vault", "Parking"};
    // Every upgrade of the economy above has its view below its building, one empty state per level,
    // as a shipped template does, so that setting a level finds it.
    static std::string UpgradeViews(const std::string& building) {
        struct Upgrade {
            const char* Building;
            const char* Id;
            int Levels;
        };
        // To give the economy a new upgrade, add a row here as well, with its building's name, its
        // id and the number of states to make. The rows of one building become its children in
        // this order.
        static constexpr Upgrade kUpgrades[] = {{"Reception", "Desk", 3},      {"Reception", "Bell", 2},
                                                {"Energy", "Generator", 2},    {"Management", "Kennels", 3},
                                                {"Management", "Research_Canteen", 2}, {"Vault", "Safe", 2},
                                                {"Parking", "Gate", 1}};
        std::string views;
        for (const Upgrade& upgrade : kUpgrades) {
            if (building != upgrade.Building) continue;
            // The path starts at the building and leaves out the root "Yard": the first state of
            // the desk is "Reception/Desk/State1".
            const std::string path = building + "/" + upgrade.Id;
            // The same states in two forms: the paths that the view lists, and the objects those
            // paths point to. Both are built in one loop so that they cannot drift apart.
            std::string states, objects;
            // Levels count from 1, so Bell with two levels gets State1 and State2, and there is no
            // state for level 0.
            for (int level = 1; level <= upgrade.Levels; ++level) {
                const std::string name = "State" + std::to_string(level);
                states += std::string(states.empty() ? "" : ", ") + "\"" + path + "/" + name + "\"";
                // Every state starts inactive, so one that is active later was switched on after
                // the scene was read.
                objects += std::string(objects.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "active": false})";
            }
            views += std::string(views.empty() ? "" : ", ") + R"({"name": ")" + upgrade.Id +
                     R"(", "components": {"BuildingUpgradeView": {"Id": ")" + upgrade.Id + R"(", "States": [)" + states +
                     R"(]}}, "children": [)" + objects + "]}";
        }
        return views;
    }

    Tessarn::CurrencySystem* wallet = nullptr;
};

}  // namespace support
