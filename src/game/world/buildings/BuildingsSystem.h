#pragma once
#include <cstddef>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// The buildings of the loaded location.
class BuildingsSystem : public Service {
public:
    /// How many buildings the registry holds.
    std::size_t GetBuildingsCount() const { return 0; }  // UNBUILT: the registry of buildings
    // UNBUILT: the developer menu's shortcuts over every building of the location.
    void FullyUpgradeAllBuildings() {}
    void BuyAllBuildings() {}
    void HireAllEmployees() {}
};

}  // namespace Tessarn
