#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class AnimalServiceCharacterSystem : public Service {
public:
    /// An animal-service worker is offering a new pet.
    bool IsNewPetSpawnAvailable = false;
    // UNBUILT
};

}  // namespace Tessarn
