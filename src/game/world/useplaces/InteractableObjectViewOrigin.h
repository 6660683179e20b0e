#pragma once
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// The observable state of one use-place that its scene view follows.
class InteractableObjectViewOrigin : public ViewOrigin, public engine::Lifetime {
public:
    EventVariable<bool> IsOccupied{false};
    EventVariable<bool> IsInteracted{false};
    EventVariable<bool> IsActive{false};
    EventVariable<bool> IsDirty{false};
    InteractableObjectActionType ActionType = InteractableObjectActionType::Generic;
};

}  // namespace Tessarn
