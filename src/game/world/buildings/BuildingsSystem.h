#pragma once
#include <cstddef>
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
    // UNBUILT: the developer menu's shortcuts over every building of the location.
    void FullyUpgradeAllBuildings() {}
    void BuyAllBuildings() {}
    void HireAllEmployees() {}
};

}  // namespace Tessarn
