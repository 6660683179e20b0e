/*
 * Picks the building class from an economy record, testing the record's Type first and its C++
 * class second. Whichever kind is chosen receives the same id, position and entrance point.
 */
#include "game/world/buildings/BuildingFactory.h"

#include "engine/scene/GameObject.h"
#include "game/world/buildings/EnergyBuilding.h"
#include "game/world/buildings/ExteriorBuilding.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/VaultBuilding.h"
#include "game/world/buildings/views/BuildingView.h"

namespace Tessarn {

engine::Shared<Building> BuildingFactory::CreateBuilding(const std::string& id,
                                                         const engine::Shared<BaseBuildingEconomy>& economy,
                                                         const BuildingView* view) const {
    if (!economy) return {};
    const glm::vec3 position = view ? view->GetTransform().Position() : glm::vec3(0.0f);
    const engine::GameObject* entrance = view ? view->GuestEntrancePoint.TryGet() : nullptr;
    // The fallbacks chain: a view without an entrance point uses its own position, and with no
    // view at all both points are the world origin.
    const glm::vec3 entrancePosition = entrance ? entrance->GetTransform().Position() : position;

    // Energy and exterior records make their kinds whatever class of record describes them.
    if (economy->Type == BuildingType::Exterior) return MakeBuilding<ExteriorBuilding>(id, economy, position, entrancePosition);
    // Tested before the casts, so a ServiceBuildingEconomy whose Type is Energy becomes an
    // EnergyBuilding.
    if (economy->Type == BuildingType::Energy) return MakeBuilding<EnergyBuilding>(id, economy, position, entrancePosition);
    // Each cast yields a value just for a record of that class, which is then passed on as its
    // derived type.
    if (auto management = economy.Cast<ManagementBuildingEconomy>())
        return MakeBuilding<ManagementBuilding>(id, management, position, entrancePosition);
    if (auto vault = economy.Cast<VaultBuildingEconomy>())
        return MakeBuilding<VaultBuilding>(id, vault, position, entrancePosition);
    if (auto parking = economy.Cast<ParkingBuildingEconomy>())
        return MakeBuilding<ParkingBuilding>(id, parking, position, entrancePosition);
    if (auto service = economy.Cast<ServiceBuildingEconomy>())
        return MakeBuilding<ServiceBuilding>(id, service, position, entrancePosition);
    // A plain BaseBuildingEconomy with its default Type, Reception, matches no test and ends here,
    // so callers must expect an empty result.
    return {};
}

}  // namespace Tessarn
