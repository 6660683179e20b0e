#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/characters/pets/PetCharacterViewOrigin.h"

namespace Tessarn {

struct PetModel;
struct PetTaskEconomy;

/// A pet living in the loaded location.
class PetCharacter {
public:
    std::int32_t Id = 0;
    /// Its saved record.
    engine::Shared<PetModel> Model;
    /// The targets and upgrade price of the pet's current level; none once it has reached its last.
    const PetTaskEconomy* TaskEconomy = nullptr;
    bool IsCheckedIn = false;
    /// The scene view bound when it was spawned.
    engine::Ref<PetCharacterView> CurrentView;
    PetCharacterViewOrigin ViewOrigin;
    // UNBUILT: its decisions, movement, tasks and use of places come with the pets.
};

}  // namespace Tessarn
