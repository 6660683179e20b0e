#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterAIModule.h"
#include "game/framework/utils/GenericStateMachine.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class AdopterCharacter;
class InteractableObject;
class LocationLoadService;
class PetCharacter;

enum class AdopterCharacterState : std::int32_t { Idle = 0, Traveling = 1, Working = 2 };

/// An adopter waits where it was made until it is given a pet, then walks out of the location
/// with the pet at its side. It never uses a place.
class AdopterCharacterAI : public CharacterAIModule<AdopterCharacter> {
public:
    explicit AdopterCharacterAI(AdopterCharacter& adopter);
    void Destroy() override;

    AdopterCharacterState State() const { return StateMachine.State(); }
    /// Walks to the location's exit; on arrival the pet goes first, then the adopter. Where the
    /// walk cannot start, both go at once, so no adopted pet is left behind in the shelter.
    void LeaveLocation();
    void GoTo(glm::vec3 position, std::function<void(bool)> callback);

    EventVariable<engine::Ref<InteractableObject>> CurrentInteractedObject;
    EventVariable<engine::Ref<InteractableObject>> CurrentInteractTarget;
    GenericStateMachine<AdopterCharacterState> StateMachine;

private:
    void OnPetAdoptionChanged(const engine::Ref<PetCharacter>& pet);
    void DestroyWithPet();

    LocationLoadService* _locationLoadService = nullptr;
};

}  // namespace Tessarn
