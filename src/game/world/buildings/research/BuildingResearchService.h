#pragma once
#include <string>
#include <vector>

#include "game/framework/services/Service.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class BuildingResearchService : public Service {
public:
    /// One entry per taken research slot, in slot order.
    std::vector<ResearchWindowArgs> AllResearchArgs() const { return {}; }  // UNBUILT: no slots yet
    /// Starts the research `upgradeId` of the building when a slot and the price allow it.
    void TryStartResearch(const std::string& buildingId, const std::string& upgradeId) {
        (void)buildingId, (void)upgradeId;  // UNBUILT: researches
    }
};

}  // namespace Tessarn
