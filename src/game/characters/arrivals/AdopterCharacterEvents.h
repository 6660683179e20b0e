#pragma once
#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterInfoModels.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class AdopterCharacter;
class PetCharacter;

/// A new adopter is wanted in place of the waiting one (service or view bus).
struct EventRequestSpawnNewAdopter : EventBase {
    Tessarn::AdopterInfoModel AdopterInfoModel;
};

/// The player approved a pet's adoption by the adopter shown with it (view bus).
struct EventRequestAdoptPet : EventBase {
    engine::Ref<AdopterCharacter> Adopter;
    engine::Ref<PetCharacter> Pet;
};

}  // namespace Tessarn
