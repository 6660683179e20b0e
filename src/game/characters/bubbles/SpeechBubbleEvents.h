#pragma once
#include "engine/core/Ref.h"
#include "game/characters/bubbles/SpeechBubblesSettings.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class PetCharacterAI;

/// A pet has something to say about its last try at a place; on the service bus. The pet is held
/// weakly: it may be gone by the time the bubble shows.
struct EventSpeechBubbleTriggered : EventBase {
    engine::Ref<Tessarn::PetCharacterAI> PetCharacterAI;
    SpeechBubbleSettings Settings;
};

}  // namespace Tessarn
