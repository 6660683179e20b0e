#pragma once
#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacterView.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct PetModel;
class PetCharacter;

/// A pet was made, from a saved record or for a new arrival (service bus).
struct EventPetCharacterSpawned : EventBase {
    PetCharacter* Pet = nullptr;
};

/// A pet reached its last level and waits for an adopter (view bus).
struct EventPetReadyForAdoption : EventBase {
    PetCharacter* Pet = nullptr;
};

/// A spawned pet was checked in (service bus).
struct EventGuestCharacterCheckin : EventBase {
    engine::Shared<PetModel> Pet;
};

/// A pet was checked out (service bus).
struct EventGuestCharacterCheckout : EventBase {
    engine::Shared<PetModel> Pet;
};

/// A pet was handed to its adopter (service bus); its record's AdoptedIncome now adds to the
/// location's income.
struct EventPetAdopted : EventBase {
    engine::Shared<PetCharacter> Pet;
};

/// A pet was tapped in the world: its window is asked for (view bus).
struct EventRequestShowPetWindow : EventBase {
    engine::Ref<PetCharacterView> Pet;
};

/// An animal-service worker started offering a new pet (view bus).
struct EventAnimalServiceCharacterStartOffering : EventBase {};

/// The animal-service worker who offered a new pet has gone (service bus).
struct EventAnimalServiceCharacterStoppedOffering : EventBase {};

}  // namespace Tessarn
