#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// What the upgrades panel's selection is and how far it has come.
ENGINE_ENUM(BuildingMenuState, std::int32_t, BuildingSimple = 0, BuildingUpgrading = 1, BuildingFullyUpgraded = 2,
            UpgradeSimple = 3, UpgradeUpgrading = 4, ResearchSimple = 5, ResearchUpgrading = 6,
            UpgradeFullyUpgraded = 7)

}  // namespace Tessarn
