#pragma once
#include "game/characters/pets/PetCharacterState.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class Building;
class PetCharacterAI;

/// The speech bubbles over the location's characters.
class SpeechBubbleService : public Service {
public:
    /// A pet's try at a building ended with `result`; `queueTime` is the real time from its first
    /// try to the end of its use.
    void SpeechBubbleTriggerByInteractable(const Building& building, PetCharacterAI& pet, GuestActionResult result,
                                           TimeSpan queueTime) {
        (void)building, (void)pet, (void)result, (void)queueTime;  // UNBUILT: the speech bubbles
    }
};

}  // namespace Tessarn
