#include "game/progression/cards/CollectionService.h"

#include <algorithm>

#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/characters/pets/ui/PetWindow.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

void CollectionService::Init() {
    _pets = Get::Service<PetCharactersSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
    SubscribeOnView<EventRequestShowPetWindow>(engine::Bind<&CollectionService::OnShowPetWindowRequested>(this));
}

PetWindow* CollectionService::TakePetWindow() {
    if (_petWindow) return _petWindow;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return nullptr;
    _petWindow = popups->GetPopupByType<PetWindow>(PopupSystem::PopupType::PetWindow);
    if (_petWindow) _petWindow->OnNextClick.Add<&CollectionService::OnPetWindowNext>(this);
    return _petWindow;
}

void CollectionService::OnShowPetWindowRequested(const EventRequestShowPetWindow& e) {
    auto* view = e.Pet.TryGet();
    if (!_pets || !view) return;
    PetCharacter* pet = nullptr;
    for (const auto& candidate : _pets->PetCharacters())
        if (candidate && candidate->CurrentView.TryGet() == view) pet = candidate.Get();
    if (!pet || !pet->IsCheckedIn) return;
    if (pet->ViewOrigin().IsReadyForAdoption.Value()) {
        PublishOnView(EventRequestShowCheckOutWindow{.Pet = pet});
        return;
    }
    if (!TakePetWindow()) return;
    PopupSystem::PopupManager::Instance()->ShowPopup(PopupSystem::PopupType::PetWindow, PopupSystem::PopupArgs(pet));
}

void CollectionService::OnPetWindowNext(bool next, PetCharacter* pet) {
    if (!_pets || !_petWindow || !pet) return;
    const auto location = _locationLoadService ? _locationLoadService->CurrentLocationModel() : nullptr;
    std::vector<PetCharacter*> list;
    for (const auto& candidate : _pets->PetCharacters()) {
        if (!candidate || !candidate->IsCheckedIn || candidate->ViewOrigin().IsReadyForAdoption.Value()) continue;
        if (location && std::find(location->AdoptedPets.begin(), location->AdoptedPets.end(), candidate->Model) !=
                            location->AdoptedPets.end())
            continue;
        list.push_back(candidate.Get());
    }
    PetCharacter* shown =
        next ? CollectionExtensions::GetNextElement(list, pet) : CollectionExtensions::GetPreviousElement(list, pet);
    if (shown) _petWindow->ShowPetData(*shown);
}

}  // namespace Tessarn
