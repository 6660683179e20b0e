/*
 * Drives an adopter from waiting to leaving. Being given a pet fires the listener, which sends the
 * adopter walking to the exit; the end of the walk destroys the pet and then the adopter. If the
 * walk cannot be started, the same ending happens at once.
 */
#include "game/characters/arrivals/AdopterCharacterAI.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/arrivals/AdopterCharacter.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/framework/services/Get.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObject.h"

namespace Tessarn {

AdopterCharacterAI::AdopterCharacterAI(AdopterCharacter& adopter) : CharacterAIModule(adopter) {
    _locationLoadService = Get::Service<LocationLoadService>();
    StateMachine.Initialize(AdopterCharacterState::Idle);
    adopter.AdoptedPet.AddListener(
        EventVariable<engine::Ref<PetCharacter>>::Listener::Of<&AdopterCharacterAI::OnPetAdoptionChanged>(this), false);
}

void AdopterCharacterAI::Destroy() {
    // Removal names the same method and instance as the constructor did, so the two must change
    // together.
    Character().AdoptedPet.RemoveListener(
        EventVariable<engine::Ref<PetCharacter>>::Listener::Of<&AdopterCharacterAI::OnPetAdoptionChanged>(this));
    CharacterAIModule::Destroy();
}

void AdopterCharacterAI::OnPetAdoptionChanged(const engine::Ref<PetCharacter>& pet) {
    // Clearing the adopted pet also notifies; only a real pet starts the departure.
    if (pet) LeaveLocation();
}

void AdopterCharacterAI::LeaveLocation() {
    // With no action step set, the view stops taking its rotation from the step and turns in the
    // ordinary way during the walk.
    Character().ViewOrigin().CurrentInteractableActionState = std::nullopt;
    try {
        LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
        engine::GameObject* exit = location ? location->EmployeeCharacterSpawnPoint.TryGet() : nullptr;
        if (!exit) throw std::runtime_error("the location has no EmployeeCharacterSpawnPoint");
        // The result of the walk is ignored on purpose of the ending: a failed walk also removes
        // both, as a successful one does.
        GoTo(exit->GetTransform().Position(), [this](bool) { DestroyWithPet(); });
    } catch (const std::exception& e) {
        engine::Log::Error("[Adopters] adopter {} cannot walk out: {}", Character().Id(), e.what());
        // The pet is already checked out and follows this adopter: it leaves with it rather than
        // staying behind as a pet that belongs to nobody.
        DestroyWithPet();
    }
}

void AdopterCharacterAI::DestroyWithPet() {
    AdopterCharacter& adopter = Character();
    if (PetCharacter* pet = adopter.AdoptedPet.Value().TryGet()) pet->Destroy();
    adopter.Destroy();
}

void AdopterCharacterAI::GoTo(glm::vec3 position, std::function<void(bool)> callback) {
    // Set before the movement is asked for, so a movement that finishes at once ends in Idle and
    // is not put back to Traveling.
    StateMachine.Switch(AdopterCharacterState::Traveling);
    Character().Movement().GoTo(position, [this, callback = std::move(callback)](bool success) {
        // The walk may report after the adopter was destroyed; then neither the state nor the
        // caller's callback is touched.
        if (Character().IsDestroyed()) return;
        // Idle comes before the callback, so a callback that starts another walk keeps its
        // Traveling state.
        StateMachine.Switch(AdopterCharacterState::Idle);
        if (callback) callback(success);
    });
}

}  // namespace Tessarn
