#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace Tessarn {

class Building;
class BuildingView;
struct BaseBuildingEconomy;

/// Makes a building of the kind its economy record calls for, where its scene view stands.
class BuildingFactory {
public:
    /// None for a record of no known kind.
    engine::Shared<Building> CreateBuilding(const std::string& id, const engine::Shared<BaseBuildingEconomy>& economy,
                                            const BuildingView* view) const;
};

}  // namespace Tessarn
