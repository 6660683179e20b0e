#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/framework/values/EventVariable.h"
#include "game/framework/values/ObservableDictionary.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/world/buildings/BuildingEconomy.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

/// The observable model of one building that its scene view, menus and HUD widgets read.
class BuildingViewOrigin : public ViewOrigin {
public:
    std::string BuildingId;
    /// Upgrade id -> its level.
    ObservableDictionary<std::string, std::int32_t> Upgrades;
    EventVariable<BuildingState> State{BuildingState::Closed};
    EventVariable<std::int32_t> CurrentBuildingLevel{0};
    std::vector<BuildingUpgradeLevelInfo> BuildingLevels;
    EventVariable<bool> IsUnderConstruction{false};
    /// Share of the building's service duration that a pet waits in its queue.
    float QueueTimePercent = 0.7f;

    Tessarn::BuildingType BuildingType() const { return _buildingType; }
    void SetBuildingType(Tessarn::BuildingType type) { _buildingType = type; }

    /// The price of the next level; past the end, of the last one (0 without levels).
    std::int32_t GetBuildingLevelUpCost() const {
        if (BuildingLevels.empty()) return 0;
        const auto next = static_cast<std::size_t>(CurrentBuildingLevel.Value() < 0 ? 0 : CurrentBuildingLevel.Value());
        return BuildingLevels[next < BuildingLevels.size() ? next : BuildingLevels.size() - 1].PurchasePrice;
    }

private:
    Tessarn::BuildingType _buildingType = BuildingType::Reception;
};

}  // namespace Tessarn
