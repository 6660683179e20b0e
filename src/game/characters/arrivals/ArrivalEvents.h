#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct PetModel;

/// Asks to see the waiting worker's pet in the check-in window (view bus): a tap on the worker,
/// the HUD's pet-arrived button or the tutorial.
struct EventRequestShowNewPetOffer : EventBase {};

/// The check-in window accepts the offered pet (view bus).
struct EventRequestAcceptAnimalServiceOffer : EventBase {
    engine::Shared<PetModel> Model;
};

/// The check-in window refuses the offered pet (view bus).
struct EventAnimalServiceSkippedByUser : EventBase {};

}  // namespace Tessarn
