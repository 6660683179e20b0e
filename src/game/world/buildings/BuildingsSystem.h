#pragma once
#include <tsl/ordered_map.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingFactory.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

struct BaseBuildingEconomy;
class BuildingConstructionService;
class BuildingResearchService;
class BuildingView;
class CurrencySystem;
class HintClickService;
class LocationBuildingsLoader;
class LocationLoadService;
class ServiceBuilding;
struct EventCardBonusUpdated;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventRequestBuildingLevelUp;
struct EventRequestBuildingUpgrade;
struct EventRequestShowHintOnRoomRequirementsPanel;
struct EventRequestShowHintOnServiceRequirementsPanel;

/// The buildings of the loaded location: made when it loads, announced to the income, spending
/// and energy systems, looked up by id and kind, and changed by purchases, grants and the
/// developer commands.
class BuildingsSystem : public Service {
public:
    BuildingsSystem();
    ~BuildingsSystem() override;

    void Init() override;
    void Update(float deltaTime, float totalTime) override;

    /// How many buildings the registry holds.
    std::size_t GetBuildingsCount() const { return _buildings.size(); }
    /// Makes the building of that id from its kind record, shown by `view` when there is one.
    virtual engine::Shared<Building> CreateBuilding(const std::string& id, const engine::Shared<BaseBuildingEconomy>& economy,
                                                    BuildingView* view);
    /// The building with that id, or none.
    engine::Shared<Building> GetBuildingById(const std::string& buildingId) const;
    BuildingView* GetBuildingViewById(const std::string& buildingId) const;
    /// The first building whose exact class is T, or none.
    template <class T>
    engine::Shared<T> GetBuildingOfType() const {
        auto found = _typeBuildingsLookup.find(std::type_index(typeid(T)));
        if (found == _typeBuildingsLookup.end() || found->second.empty()) return {};
        return found->second.front().template Cast<T>();
    }
    /// Every building whose exact class is T, in the order they were made.
    template <class T>
    std::vector<engine::Shared<T>> GetBuildingsOfType() const {
        std::vector<engine::Shared<T>> result;
        auto found = _typeBuildingsLookup.find(std::type_index(typeid(T)));
        if (found == _typeBuildingsLookup.end()) return result;
        for (const auto& building : found->second) result.push_back(building.template Cast<T>());
        return result;
    }
    /// The first service building whose economy type is `buildingType`, or none.
    engine::Shared<ServiceBuilding> GetServiceBuildingByType(BuildingType buildingType) const;
    /// Calls `action` with each building's id and the building, in the order they were made.
    void ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const;

    /// Executes a validated upgrade purchase: research upgrades go to the research service.
    void TryUpgradeBuilding(const std::string& buildingId, const std::string& upgradeId);
    /// Hands a validated level-up to the construction service.
    void TryLevelUpBuilding(const std::string& buildingId);

    /// Reward grant: the first closed building with that economy id opens (at level 1 at least,
    /// so the grant survives a reload). False when nothing was granted.
    bool BuyBuilding(const std::string& economyId);
    /// Reward grant: the upgrade of the first building with that economy id rises to `amount`
    /// when below it. False when the loaded location has no such building or upgrade.
    bool TryUpgradeBuildingWithEconomyId(const std::string& economyId, const std::string& upgradeId, std::int32_t amount,
                                         bool force);
    /// Reward grant: every gem-priced upgrade of every building to its top level.
    void TryUpgradeAllGemObjects(std::int32_t amount, bool force);

    // The developer menu's shortcuts.
    void BuyAllBuildings();
    void FullyUpgradeAllBuildings();
    void FullyUpgradeBuildingById(const std::string& buildingId);
    void UpgradeAllInBuildingById(const std::string& buildingId);
    void HireAllEmployees();

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void OnCardBonusUpdated(const EventCardBonusUpdated& updated);
    void OnRequestBuildingUpgrade(const EventRequestBuildingUpgrade& request);
    void OnRequestBuildingLevelUp(const EventRequestBuildingLevelUp& request);
    void OnHintOnServiceRequirements(const EventRequestShowHintOnServiceRequirementsPanel& request);
    void OnHintOnRoomRequirements(const EventRequestShowHintOnRoomRequirementsPanel& request);
    void AttachListeners(const engine::Shared<Building>& building);
    void CheckBuildingSpecialization(const engine::Shared<Building>& building);
    void PayCostForBuildingUpgrade(const std::string& buildingId, const std::string& upgradeId,
                                   const std::function<void()>& callback);
    void FinishPaidUpgrade(const std::string& buildingId, const std::string& upgradeId);
    std::optional<std::string> CurrentLocationId() const;

    tsl::ordered_map<std::string, engine::Shared<Building>> _buildings;
    tsl::ordered_map<std::string, engine::Ref<BuildingView>> _buildingViews;
    std::unordered_map<std::type_index, std::vector<engine::Shared<Building>>> _typeBuildingsLookup;
    /// Buildings of the unloaded location, kept until its unload has reached every listener.
    std::vector<engine::Shared<Building>> _retired;
    BuildingFactory _buildingFactory;
    std::unique_ptr<LocationBuildingsLoader> _buildingsLoader;
    LocationLoadService* _locationLoad = nullptr;
    CurrencySystem* _currency = nullptr;
    BuildingConstructionService* _construction = nullptr;
    BuildingResearchService* _research = nullptr;
    HintClickService* _hints = nullptr;
};

}  // namespace Tessarn
