#pragma once
#include "engine/core/Ref.h"

namespace Tessarn {

class PetCharacter;

/// The developer's way to put a pet into the shelter while arrivals are not in the game: a fresh
/// record (first preset, level 0, a random look and a name from the character texts) checked in
/// as a new pet at the loaded location.
struct DeveloperPetPlacement {
    /// The new pet; none (logged) when no location is loaded.
    static engine::Shared<PetCharacter> PlaceNewPet();
};

}  // namespace Tessarn
