#include "game/characters/arrivals/AnimalServiceSelectionService.h"

#include "engine/scene/GameObject.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/framework/services/Get.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

void AnimalServiceSelectionService::Init() {
    _animalService = Get::Service<AnimalServiceCharacterSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
    _tutorial = Get::Service<TutorialSystem>();
}

void AnimalServiceSelectionService::MoveCameraOnAnimalServiceWorker() {
    if (!_animalService || !_animalService->IsNewPetSpawnAvailable) return;
    if (_tutorial && _tutorial->IsAnyTutorialActive()) return;
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    const engine::GameObject* spot = location ? location->AnimalServiceCharacterTargetPoint.TryGet() : nullptr;
    GameCamera* camera = GameCamera::Instance();
    // The rig stands back from what it looks at: a flight to the bare point would put the camera
    // on the ground, so the spot is taken with the rig's distance and height.
    if (spot && camera) camera->MoveToPosition(spot->GetTransform().Position(), false, false);
}

}  // namespace Tessarn
