#pragma once
#include <cstddef>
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
    // UNBUILT: the developer menu's shortcuts over every building of the location.
    void FullyUpgradeAllBuildings() {}
    void BuyAllBuildings() {}
    void HireAllEmployees() {}
};

}  // namespace Tessarn
