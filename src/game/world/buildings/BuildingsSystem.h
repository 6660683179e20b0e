#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The buildings of the loaded location.
class BuildingsSystem : public Service {
public:
    // UNBUILT: the developer menu's shortcuts over every building of the location.
    void FullyUpgradeAllBuildings() {}
    void BuyAllBuildings() {}
    void HireAllEmployees() {}
};

}  // namespace Tessarn
