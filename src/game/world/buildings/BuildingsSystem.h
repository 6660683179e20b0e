#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

#include "game/framework/services/Service.h"
#include "game/world/buildings/Building.h"

namespace Tessarn {

struct BaseBuildingEconomy;
class BuildingView;

/// The buildings of the loaded location.
class BuildingsSystem : public Service {
public:
    /// How many buildings the registry holds.
    std::size_t GetBuildingsCount() const { return 0; }  // UNBUILT: the registry of buildings
    /// Makes the building of that id from its kind record, shown by `view` when there is one.
    virtual engine::Shared<Building> CreateBuilding(const std::string& id, const engine::Shared<BaseBuildingEconomy>& economy,
                                                    BuildingView* view) {
        (void)id, (void)economy, (void)view;
        return {};  // UNBUILT: the building classes of each kind
    }
    /// The building with that id, or none.
    engine::Shared<Building> GetBuildingById(const std::string&) const { return {}; }  // UNBUILT
    /// The first building whose exact class is T, or none.
    template <class T>
    engine::Shared<T> GetBuildingOfType() const {
        return {};  // UNBUILT: the registry holds no buildings yet
    }
    /// Calls `action` with each building's id and the building, in the order they were made.
    void ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const {
        (void)action;  // UNBUILT: the registry holds no buildings yet
    }
    /// Reward grants: the first closed building with that economy id opens.
    void BuyBuilding(const std::string& economyId) { (void)economyId; }  // UNBUILT: the registry
    /// The upgrade of the first building with that economy id rises to `amount` when below it.
    void TryUpgradeBuildingWithEconomyId(const std::string& economyId, const std::string& upgradeId, std::int32_t amount,
                                         bool force) {
        (void)economyId, (void)upgradeId, (void)amount, (void)force;  // UNBUILT: the registry
    }
    /// Every gem-priced upgrade of every building to its top level, `amount` times.
    void TryUpgradeAllGemObjects(std::int32_t amount, bool force) { (void)amount, (void)force; }  // UNBUILT: the registry
    // UNBUILT: the developer menu's shortcuts over every building of the location.
    void FullyUpgradeAllBuildings() {}
    void BuyAllBuildings() {}
    void HireAllEmployees() {}
};

}  // namespace Tessarn
