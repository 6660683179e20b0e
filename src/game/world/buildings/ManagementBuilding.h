#pragma once
#include <string>

#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

/// The management office: its PetsAllowed stat is the pet capacity, and its research upgrades
/// stand for the research levels that gate other buildings' levels.
class ManagementBuilding : public GenericBuilding<ManagementBuildingEconomy, BuildingViewOrigin> {
public:
    using GenericBuilding::GenericBuilding;

    /// The level of the first upgrade whose levels stand for `type`; false when there is none.
    bool TryGetResearchLevel(ResearchType type, std::int32_t& researchLevel) const;
    /// The id of that upgrade, or empty.
    std::string GetResearchUpgradeId(ResearchType type) const;
    /// Its text key, or empty.
    std::string GetResearchLocKey(ResearchType type) const;
};

}  // namespace Tessarn
