/*
 * Answers the building's energy supply from its EnergyGeneration stat, counting a missing stat as
 * zero.
 */
#include "game/world/buildings/EnergyBuilding.h"

#include "game/framework/utils/NumberConversion.h"

namespace Tessarn {

std::int32_t EnergyBuilding::CalculateEnergy() const {
    return Utils::SaturatingToInt32(GetStatValue(BuildingStatType::EnergyGeneration).value_or(0));
}

}  // namespace Tessarn
