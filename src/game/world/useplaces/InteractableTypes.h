#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "game/framework/collections/SerializableDictionary.h"

namespace Tessarn {

/// What a use-place is for; stored as its number (there is no 2). Generic serves volunteer work
/// places, parking bays and the manager's spots.
ENGINE_ENUM(InteractableObjectActionType, std::int32_t, Generic = 0, Sleep = 1, ParkingGate = 3, Play = 4, Toilet = 5,
            Eat = 6, Grooming = 7)

/// How an attempt to take a use-place ended. `NoAvailableResources` is never answered; callers
/// treat it like `NoAvailableObjects`.
ENGINE_ENUM(InteractableObjectOccupyResult, std::int32_t, SuccessfullyOccupied = 0, NoAvailableObjects = 1,
            NoAvailableResources = 2, NotFound = 3)

/// What a waiting line tells one of its waiters: walk to a waiting place, go and use a place (it is
/// at the front), or it has lost its waiting place.
ENGINE_ENUM(InteractableObjectQueueResult, std::int32_t, MoveNext = 0, Perform = 1, QueueDenied = 2)

/// An authorable table of a float per use-place action; no setting holds one.
class InteractionTypeFloatDictionary : public SerializableDictionary<InteractableObjectActionType, float> {};

}  // namespace Tessarn
