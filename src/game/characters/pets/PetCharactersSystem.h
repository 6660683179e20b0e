#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The living pets of the location.
class PetCharactersSystem : public Service {
public:
    /// How many of the location's pets are checked in.
    int GetSettledGuestsCount() const { return 0; }  // UNBUILT: the pets
    /// A copy of the location's pets in spawn order.
    std::vector<engine::Shared<PetCharacter>> GetSpawnedPetCharacters() const { return {}; }  // UNBUILT: the pets
};

}  // namespace Tessarn
