#pragma once
#include "game/framework/services/Service.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class Building;

/// A game service of a feature still to be built; the locator already makes and ticks it.
class InteractableObjectsSystem : public Service {
public:
    /// The free use-places of `building` whose action is `action`, for any visitor.
    int GetFreePlacesCount(const Building* building, InteractableObjectActionType action) const {
        (void)building, (void)action;
        return 0;  // UNBUILT: the use-places
    }
    // UNBUILT
};

}  // namespace Tessarn
