#pragma once
#include <vector>

#include "game/framework/services/Service.h"
#include "game/world/buildings/research/ResearchWindowArgs.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class BuildingResearchService : public Service {
public:
    /// One entry per taken research slot, in slot order.
    std::vector<ResearchWindowArgs> AllResearchArgs() const { return {}; }  // UNBUILT: no slots yet
};

}  // namespace Tessarn
