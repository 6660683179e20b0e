#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

class AnimalServiceCharacterSystem;
class LocationLoadService;
class TutorialSystem;

/// Points the world camera at the worker's spot while he offers a pet.
class AnimalServiceSelectionService : public Service {
public:
    void Init() override;
    /// Only while a worker offers and no tutorial module runs.
    void MoveCameraOnAnimalServiceWorker();

private:
    AnimalServiceCharacterSystem* _animalService = nullptr;
    LocationLoadService* _locationLoadService = nullptr;
    TutorialSystem* _tutorial = nullptr;
};

}  // namespace Tessarn
