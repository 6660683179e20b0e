/*
 * Takes a pet from being ready for a home to being handed to its adopter. A ready pet joins the
 * waiting list and calls for an adopter; a show request opens the check-out window with the pet
 * and the free adopter; an approval parks the pet in `_pendingPet` until the celebration closes,
 * and then `DoAdoptPet` moves it, records it, saves and announces it. Init must run first, since
 * it fetches the services and subscribes the handlers. The waiting list and the pending pet are
 * the shared state, and each step checks them again because pets and adopters can go in between.
 */
#include "game/characters/arrivals/PetCheckOutService.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/arrivals/AdopterCharacter.h"
#include "game/characters/arrivals/AdopterCharacterEvents.h"
#include "game/characters/arrivals/AdopterCharactersSystem.h"
#include "game/characters/arrivals/PetCheckOutCelebrationWindow.h"
#include "game/characters/arrivals/PetCheckOutWindow.h"
#include "game/characters/arrivals/PetCheckOutWindowArgs.h"
#include "game/characters/framework/CharacterInfoSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharactersSystem.h"
#include "game/characters/pets/PetEvents.h"
#include "game/characters/pets/PetUpgradeEvents.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressStorageService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

// The service pointers are fetched once and may be null, so their users test them before use.
void PetCheckOutService::Init() {
    _adopters = Get::Service<AdopterCharactersSystem>();
    _locationLoadService = Get::Service<LocationLoadService>();
    _progressStorage = Get::Service<ProgressStorageService>();
    _characterInfo = Get::Service<CharacterInfoSystem>();
    Subscribe<EventProgressLoaded>(engine::Delegate<void(const EventProgressLoaded&)>::Bound(
        engine::Ref<PetCheckOutService>(this), [this](const EventProgressLoaded&) { Clear(); }));
    // Waiting pets belong to the location they were announced in, so unloading it empties the list
    // just as a progress load does.
    Subscribe<EventLocationUnloaded>(engine::Delegate<void(const EventLocationUnloaded&)>::Bound(
        engine::Ref<PetCheckOutService>(this), [this](const EventLocationUnloaded&) { Clear(); }));
    // These three requests come from the view side; the approve button of PetCheckOutWindow, for
    // one, publishes EventRequestAdoptPet there.
    SubscribeOnView<EventRequestShowCheckOutWindow>(engine::Bind<&PetCheckOutService::OnCheckOutWindowShowRequested>(this));
    SubscribeOnView<EventPetReadyForAdoption>(engine::Bind<&PetCheckOutService::OnPetReadyForAdoption>(this));
    SubscribeOnView<EventRequestAdoptPet>(engine::Bind<&PetCheckOutService::OnPetAdoptRequested>(this));
}

// The window refs are kept, so the refusal handler already added to the check-out window is not
// added a second time.
void PetCheckOutService::Clear() {
    _petsForAdoption.clear();
    // An approval of the location being left hands nothing over when its celebration closes.
    _pendingPet.Reset();
}

void PetCheckOutService::RequestToSpawnNewAdopter() {
    // Without the character info nothing is published, so a caller that needs an adopter must ask
    // `FreeAdopter` again instead of counting on this call.
    if (!_characterInfo) return;
    // Either sex, evenly.
    const bool isMale = RandomUtil::UniformIndex(2) == 1;
    Publish(EventRequestSpawnNewAdopter{{}, _characterInfo->GetRandomAdopterInfo(isMale)});
}

// Finds the window on first use and again if the cached one is gone. A missing popup manager, a
// missing window and a thrown lookup all give null, which callers take as no window.
PetCheckOutWindow* PetCheckOutService::CheckOutWindow() {
    if (auto* window = _checkOutWindow.TryGet()) return window;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return nullptr;
    try {
        auto* window = popups->GetPopupByType<PetCheckOutWindow>(PopupSystem::PopupType::PetCheckOutWindow);
        if (!window) return nullptr;
        _checkOutWindow = window;
        // Added just when a window is newly found: the early return above skips it, so one refusal
        // asks for one new adopter however often the window is shown.
        window->AdoptionRefused.Add<&PetCheckOutService::RequestToSpawnNewAdopter>(this);
        return window;
    } catch (const std::exception& e) {
        engine::Log::Error("[Adoption] {}", e.what());
        return nullptr;
    }
}

// The same lookup, without a lasting handler: the close handler is added for one approval and
// removed again in OnCelebrationClosed.
PetCheckOutCelebrationWindow* PetCheckOutService::CelebrationWindow() {
    if (auto* window = _celebrationWindow.TryGet()) return window;
    auto* popups = PopupSystem::PopupManager::Instance();
    if (!popups) return nullptr;
    try {
        auto* window = popups->GetPopupByType<PetCheckOutCelebrationWindow>(PopupSystem::PopupType::PetCheckOutCelebrationWindow);
        _celebrationWindow = window;
        return window;
    } catch (const std::exception& e) {
        engine::Log::Error("[Adoption] {}", e.what());
        return nullptr;
    }
}

// Removes empty refs as well as pets that are still reachable but already destroyed. The order of
// the others stays.
void PetCheckOutService::DropGonePets() {
    std::erase_if(_petsForAdoption, [](const engine::Ref<PetCharacter>& pet) { return !pet || pet->IsDestroyed(); });
}

// Compares addresses. An empty ref gives null, which never equals the address of a live pet.
bool PetCheckOutService::IsWaiting(const PetCharacter& pet) const {
    return std::any_of(_petsForAdoption.begin(), _petsForAdoption.end(),
                       [&pet](const engine::Ref<PetCharacter>& waiting) { return waiting.TryGet() == &pet; });
}

// Skips gone pets without erasing them, as the method is const; the list itself is trimmed by
// DropGonePets.
std::vector<PetCharacter*> PetCheckOutService::PetsForAdoption() const {
    std::vector<PetCharacter*> pets;
    for (const auto& pet : _petsForAdoption)
        if (PetCharacter* live = pet.TryGet(); live && !live->IsDestroyed()) pets.push_back(live);
    return pets;
}

void PetCheckOutService::OnPetReadyForAdoption(const EventPetReadyForAdoption& e) {
    if (!e.Pet || e.Pet->IsDestroyed()) return;
    DropGonePets();
    // A pet announcing itself again is still one pet waiting, and its adopter stays.
    if (IsWaiting(*e.Pet)) return;
    _petsForAdoption.emplace_back(e.Pet);
    RequestToSpawnNewAdopter();
}

void PetCheckOutService::OnCheckOutWindowShowRequested(const EventRequestShowCheckOutWindow& e) {
    if (!e.Pet || !_adopters) return;
    // The window needs someone to show: with none waiting, one comes first.
    if (!_adopters->FreeAdopter()) RequestToSpawnNewAdopter();
    // Asked again because the request above returns nothing. This relies on the new adopter being
    // in place by the time Publish returns; if it is not, the window stays closed and the error is
    // logged.
    AdopterCharacter* adopter = _adopters->FreeAdopter();
    if (!adopter) {
        engine::Log::Error("[Adoption] no adopter could be made for pet {}; the check-out window stays closed", e.Pet->Id());
        return;
    }
    // Called for more than the null test: it also connects the refusal handler before the window
    // can be used.
    if (!CheckOutWindow()) return;
    PopupSystem::PopupManager::Instance()->ShowPopup(PopupSystem::PopupType::PetCheckOutWindow,
                                                     PetCheckOutWindowArgs{.Adopter = adopter, .Pet = e.Pet});
}

void PetCheckOutService::OnPetAdoptRequested(const EventRequestAdoptPet& e) {
    DropGonePets();
    // With nobody waiting the request ends without a warning, unlike the two refusals below.
    if (_petsForAdoption.empty()) return;
    PetCharacter* pet = e.Pet.TryGet();
    AdopterCharacter* adopter = e.Adopter.TryGet();
    // Only a waiting, ready pet goes, only to the adopter now waiting, and only once: a second
    // approval while the celebration is open hands nothing over twice.
    if (!pet || !IsWaiting(*pet) || !pet->ViewOrigin().IsReadyForAdoption.Value()) {
        engine::Log::Warning("[Adoption] an adoption was asked for a pet that is not waiting for a home; ignored");
        return;
    }
    if (!adopter || !_adopters || adopter != _adopters->FreeAdopter()) {
        engine::Log::Warning("[Adoption] an adoption was asked for by an adopter who is no longer waiting; ignored");
        return;
    }
    if (_pendingPet) return;
    // Set before the window is looked up, because the direct call to OnCelebrationClosed below
    // reads it.
    _pendingPet = pet;
    PetCheckOutCelebrationWindow* celebration = CelebrationWindow();
    if (!celebration) {
        // Without the window there is nothing to close: the pet is handed over at once.
        OnCelebrationClosed(PopupSystem::PopupType::PetCheckOutCelebrationWindow);
        return;
    }
    // Connected before the popup is shown, so that no closing is missed.
    celebration->OnClosePopup().Add<&PetCheckOutService::OnCelebrationClosed>(this);
    PopupSystem::PopupManager::Instance()->ShowPopup(PopupSystem::PopupType::PetCheckOutCelebrationWindow,
                                                     PetCheckOutWindowArgs{.Adopter = adopter, .Pet = pet});
}

// Runs on the closing, or straight from OnPetAdoptRequested when there is no window. The pending
// pet is released before the hand-over, and also when the pet has gone or Clear has emptied the
// list meanwhile, so a later approval is not blocked.
void PetCheckOutService::OnCelebrationClosed(PopupSystem::PopupType) {
    if (auto* celebration = _celebrationWindow.TryGet()) celebration->OnClosePopup().Remove<&PetCheckOutService::OnCelebrationClosed>(this);
    PetCharacter* pet = _pendingPet.TryGet();
    _pendingPet.Reset();
    if (pet && !pet->IsDestroyed() && IsWaiting(*pet)) DoAdoptPet(*pet);
}

// Expects a pet that is still waiting. If no adopter takes it, the pet stays in the list and
// nothing is recorded, saved or announced.
void PetCheckOutService::DoAdoptPet(PetCharacter& pet) {
    if (!_adopters) return;
    // The adopter seen at approval may have left while the celebration was open.
    if (!_adopters->FreeAdopter()) RequestToSpawnNewAdopter();
    pet.AI().StopActions();
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    // A location without this point does not stop the adoption; the pet then leaves from where it
    // stands.
    if (engine::GameObject* point = location ? location->AdoptingPetPoint.TryGet() : nullptr)
        pet.Movement().Teleport(point->GetTransform().Position(), false);
    if (!_adopters->AdoptPet(pet)) {
        engine::Log::Error("[Adoption] no adopter waits for pet {}; it stays in the shelter", pet.Id());
        return;
    }
    // Taken off the list before CheckForNextPossibleAdopt, which would otherwise count this pet as
    // still waiting.
    std::erase_if(_petsForAdoption, [&pet](const engine::Ref<PetCharacter>& waiting) { return waiting.TryGet() == &pet; });
    // The search keeps a pet's record from being listed twice. The list is filled before
    // SaveProgress so that the save includes this adoption.
    if (const auto& record = _locationLoadService ? _locationLoadService->CurrentLocationModel() : nullptr; record && pet.Model)
        if (std::find(record->AdoptedPets.begin(), record->AdoptedPets.end(), pet.Model) == record->AdoptedPets.end())
            record->AdoptedPets.push_back(pet.Model);
    pet.ViewOrigin().IsReadyForAdoption.ForceEvent();
    if (_progressStorage) _progressStorage->SaveProgress(false);
    // The event needs a shared pointer, but only a reference is at hand, so the owner is found by
    // address. If it is not found, the event still goes out with an empty pet, which listeners
    // must expect.
    engine::Shared<PetCharacter> shared;
    if (auto* pets = Get::Service<PetCharactersSystem>())
        for (const auto& candidate : pets->PetCharacters())
            if (candidate.TryGet() == &pet) shared = candidate;
    Publish(EventPetAdopted{{}, shared});
    CheckForNextPossibleAdopt();
}

// Asks for one adopter however many pets remain: with three waiting and one handed over, two are
// left and one request is made. The next hand-over asks again.
void PetCheckOutService::CheckForNextPossibleAdopt() {
    DropGonePets();
    if (!_petsForAdoption.empty()) RequestToSpawnNewAdopter();
}

}  // namespace Tessarn
