#pragma once
#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

/// The location's energy building: its EnergyGeneration stat is what all buildings may draw.
class EnergyBuilding : public GenericBuilding<BaseBuildingEconomy, BuildingViewOrigin>, public IEnergyGeneratingObject {
public:
    using GenericBuilding::GenericBuilding;
    std::int32_t CalculateEnergy() const override;
};

}  // namespace Tessarn
