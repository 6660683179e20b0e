#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The counters of the HUD's currency panel; the energy counter belongs to the same panel.
ENGINE_ENUM(HudCurrencyWidgetType, std::int32_t, Soft = 0, Hard = 1, Volunteer = 2, Energy = 3)

}  // namespace Tessarn
