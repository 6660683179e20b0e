#pragma once
#include <cstdint>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// The kinds of people and animals that move on a location's map.
ENGINE_ENUM(CharacterType, std::int32_t, Pet = 0, Volunteer = 1, Manager = 2, Adopter = 3, AnimalService = 4,
            RichGuy = 5, PaidOffer = 6)

}  // namespace Tessarn
