#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// What a pet is doing; its decision chains are chosen by it.
ENGINE_ENUM(PetCharacterState, std::int32_t, Idle = 0, Waiting = 1, Traveling = 2, Interacting = 3, InQueue = 4,
            Sleeping = 5, Following = 6)

/// The outcome told to whoever asked a pet to use a place.
ENGINE_ENUM(GuestActionResult, std::int32_t, Interrupted = 0, NoPlaceInQueue = 1, NoObjectToInteract = 2,
            NoResourceToInteract = 3, Success = 4)

}  // namespace Tessarn
