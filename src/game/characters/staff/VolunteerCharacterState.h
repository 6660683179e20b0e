/*
 * Separates waiting from walking and cleaning; new tasks start from Idle.
 */
#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

ENGINE_ENUM(VolunteerCharacterState, std::int32_t, Idle = 0, Traveling = 1, Working = 2)

}  // namespace Tessarn
