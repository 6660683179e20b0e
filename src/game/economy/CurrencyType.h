#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The currencies: coins (one balance per location), gems and volunteers.
ENGINE_ENUM(CurrencyType, std::int32_t, Soft = 0, Hard = 1, Volunteer = 2)

}  // namespace Tessarn
