#include "game/characters/pets/PetMovement.h"

#include <utility>

#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"

namespace Tessarn {

void PetMovement::GoTo(glm::vec3 position, Callback callback, bool travelState) {
    if (travelState) _ai->SwitchState(PetCharacterState::Traveling);
    PetCharacter& pet = _ai->Character();
    // The walk's answer may come after the pet is gone (an unload, a replaced walk's callback).
    pet.Movement().GoTo(position, [self = engine::Ref<PetCharacter>(&pet), callback = std::move(callback)](bool arrived) {
        if (self && callback) callback(arrived);
    });
}

void PetMovement::LeaveLocation() {
    if (_isLeaving && _ai->PetState() == PetCharacterState::Traveling) return;
    _isLeaving = true;
    _ai->Interaction().TryLeaveQueue();
    PetCharacter& pet = _ai->Character();
    GoTo(_ai->ExitPosition(), [&pet](bool arrived) {
        if (arrived) pet.Destroy();
    }, true);
}

}  // namespace Tessarn
