#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Tessarn {

class BuildingViewOrigin;
class ResearchTimer;

/// What the research windows and the HUD's research items show of one running research.
struct ResearchWindowArgs {
    engine::Shared<ResearchTimer> Timer;
    engine::Shared<BuildingViewOrigin> Origin;
    std::string ResearchId;
    /// Gems for the time left when the arguments were made.
    std::int32_t SkipCost = 0;
    std::function<void(const std::string& buildingId, const std::string& researchId)> SkipTimerCallback;
};

}  // namespace Tessarn
