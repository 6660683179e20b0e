#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class LocationLoadService;
class PetCharacter;
class PetCharactersSystem;
class PetWindow;
struct EventRequestShowPetWindow;

/// Opens the windows of the location's pets and volunteers when they are asked for, and moves the
/// pet window from one pet to the next.
class CollectionService : public Service {
public:
    void Init() override;

private:
    void OnShowPetWindowRequested(const EventRequestShowPetWindow& e);
    void OnPetWindowNext(bool next, PetCharacter* pet);
    PetWindow* TakePetWindow();

    PetCharactersSystem* _pets = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    PetWindow* _petWindow = nullptr;
    // UNBUILT: the collection window, the journal, the volunteer window and the tap hints.
};

}  // namespace Tessarn
