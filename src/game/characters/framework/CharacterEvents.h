#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class ICharacter;
class InteractableObject;

/// A character joined the registry (service bus); `View` is the view it was spawned with, if any.
struct EventCharacterSpawned : EventBase {
    ICharacter* Character = nullptr;
    engine::Ref<engine::Component> View;
};

/// A pet's or the manager's use of a place ended well (view bus).
struct EventCharacterInteractionEnded : EventBase {
    ICharacter* Character = nullptr;
    Tessarn::InteractableObject* InteractableObject = nullptr;
};

}  // namespace Tessarn
