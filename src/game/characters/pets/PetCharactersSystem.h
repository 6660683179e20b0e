#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The living pets of the location.
class PetCharactersSystem : public Service {
public:
    /// One living pet's view and whether it waits for adoption.
    struct PetViewState {
        engine::Ref<PetCharacterView> View;
        bool IsReadyForAdoption = false;
    };

    /// The living pets in spawn order.
    std::vector<PetViewState> GetPetViews() const { return {}; }  // UNBUILT: the pets
};

}  // namespace Tessarn
