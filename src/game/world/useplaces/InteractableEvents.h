#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class InteractableObject;

/// A use-place was taken or freed (service bus).
struct EventInteractableObjectOccupationChanged : EventBase {
    engine::Shared<Tessarn::InteractableObject> InteractableObject;
    bool IsOccupied = false;
};

/// A use-place turned dirty through its own use (service bus).
struct EventInteractableGotDirty : EventBase {
    engine::Shared<Tessarn::InteractableObject> InteractableObject;
};

/// A use-place turned clean again (service bus).
struct EventInteractableRecovered : EventBase {
    engine::Shared<Tessarn::InteractableObject> InteractableObject;
};

}  // namespace Tessarn
