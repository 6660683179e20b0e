#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "game/characters/bubbles/SpeechBubblesSettings.h"
#include "game/characters/pets/PetCharacterState.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class Building;
class InteractableObjectsSystem;
class PetCharacterAI;
class RoomBuildingsSystem;

/// Chooses what a pet says about its try at a place and announces it; the world widgets show it.
/// It keeps nothing between calls.
class SpeechBubbleService : public Service {
public:
    /// A use this quick, from the first try to its end, is a quick service.
    static constexpr double _maxQueueTimeToEnjoyService = 3;

    void Init() override;

    /// A pet's try at a building ended with `result`; `queueTime` is the real time from its first
    /// try to the end of its use.
    void SpeechBubbleTriggerByInteractable(const Building& building, PetCharacterAI& pet, GuestActionResult result,
                                           TimeSpan queueTime);
    /// The bubble the rules choose, without announcing it; none when no rule yields one.
    std::optional<SpeechBubbleSettings> Choose(const Building& building, PetCharacterAI& pet, GuestActionResult result,
                                               TimeSpan queueTime) const;
    /// Rolls 1 to 100: an entry of 100 always shows, one of 0 never.
    bool CanBubbleBeTriggered(const SpeechBubbleSettings& settings) const;

private:
    std::optional<SpeechBubbleSettings> Reception() const;
    std::optional<SpeechBubbleSettings> Waiting(const Building& building, PetCharacterAI& pet,
                                                GuestActionResult result) const;
    std::optional<SpeechBubbleSettings> Rolled(SpeechBubbleType type) const;

    engine::Ref<RoomBuildingsSystem> _roomBuildingsSystem;
    engine::Ref<InteractableObjectsSystem> _interactableObjectsSystem;
};

}  // namespace Tessarn
