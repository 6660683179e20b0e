/*
 * Compiles the shared building template once for each pairing of economy record and view-model,
 * and supplies the divider that turns upgrade income into an hourly figure.
 */
#include "game/world/buildings/GenericBuilding.inl"

#include "game/assembly/SettingsLinker.h"
#include "game/world/buildings/EnergyBuilding.h"
#include "game/world/buildings/ExteriorBuilding.h"
#include "game/world/buildings/ManagementBuilding.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/VaultBuilding.h"

namespace Tessarn {

float building_detail::PassiveIncomeDivider() {
    const SettingsLinker* settings = Get::Settings();
    const float divider = settings ? settings->Economy.PassiveIncomeDivider : EconomySettings{}.PassiveIncomeDivider;
    // Zero, negative and NaN all fail this test and end in 1, so callers never divide by zero.
    if (divider > 0) return divider;
    static bool warned = false;
    if (!warned) engine::Log::Error("[Buildings] PassiveIncomeDivider is {}; incomes are shown per day", divider);
    warned = true;
    return 1.0f;
}

// Each pairing here matches an extern template declaration in the header; one declared there but
// absent here fails at link time.
template class GenericBuilding<ServiceBuildingEconomy, ServiceBuildingViewOrigin>;
template class GenericBuilding<ParkingBuildingEconomy, ParkingBuildingViewOrigin>;
template class GenericBuilding<VaultBuildingEconomy, VaultBuildingViewOrigin>;
template class GenericBuilding<ManagementBuildingEconomy, BuildingViewOrigin>;
template class GenericBuilding<BaseBuildingEconomy, BuildingViewOrigin>;

}  // namespace Tessarn
