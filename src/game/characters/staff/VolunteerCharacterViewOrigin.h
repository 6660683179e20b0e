#pragma once
#include "engine/core/Multicast.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

/// What a volunteer's view and world widget read of it.
class VolunteerCharacterViewOrigin : public CharacterViewOrigin {
public:
    /// An upgrade of its card can be bought.
    EventVariable<bool> IsReadyForUpgrade{false};
    /// A cleaning has ended.
    engine::Multicast<> OnInteractionFinished;

    void SetInteractionFinished() {
        if (OnInteractionFinished.Count() > 0) OnInteractionFinished.Invoke();
    }
};

}  // namespace Tessarn
