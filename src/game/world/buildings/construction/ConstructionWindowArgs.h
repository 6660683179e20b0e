#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

class BuildingViewOrigin;

/// What the construction windows and the HUD's construction items show of one running construction.
struct ConstructionWindowArgs {
    engine::Shared<BuildingViewOrigin> Origin;
    /// Gems for the time left when the arguments were made.
    std::int32_t SkipCost = 0;
    std::function<void(const std::string& buildingId)> SkipTimerCallback;
    Sprite Icon;
};

}  // namespace Tessarn
