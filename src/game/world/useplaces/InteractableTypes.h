#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace Tessarn {

/// What a use-place is for; stored as its number (there is no 2). Generic serves volunteer work
/// places, parking bays and the manager's spots.
ENGINE_ENUM(InteractableObjectActionType, std::int32_t, Generic = 0, Sleep = 1, ParkingGate = 3, Play = 4, Toilet = 5,
            Eat = 6, Grooming = 7)

/// An authorable table of a float per use-place action; no setting holds one.
class InteractionTypeFloatDictionary : public SerializableDictionary<InteractableObjectActionType, float> {};

}  // namespace Tessarn
