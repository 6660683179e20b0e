#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct PetModel;

/// A spawned pet was checked in (service bus).
struct EventGuestCharacterCheckin : EventBase {
    engine::Shared<PetModel> Pet;
};

/// A pet was checked out (service bus).
struct EventGuestCharacterCheckout : EventBase {
    engine::Shared<PetModel> Pet;
};

}  // namespace Tessarn
