#pragma once
#include <string>

#include "engine/core/Multicast.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/IView.h"

namespace Tessarn {

/// What a pet's view and the windows read of it.
class PetCharacterViewOrigin : public CharacterViewOrigin {
public:
    /// Written every frame by the pet while it is in its sleeping state.
    EventVariable<bool> IsSleeping{false};
    /// The view of the adopter the pet follows; none before its adoption.
    EventVariable<engine::Ref<IView>> Adopter;
    EventVariable<bool> IsReadyForUpgrade{false};
    EventVariable<bool> IsReadyForAdoption{false};
    EventVariable<bool> IsEnoughCurrencyForUpgrade{false};
    /// Raised when a use of a place raised a task.
    engine::Multicast<int, const std::string&> OnInteractionFinished;
    engine::Multicast<> OnAngry;

    void TriggerStatIncreased(int taskType, const std::string& text) {
        if (OnInteractionFinished.Count() > 0) OnInteractionFinished.Invoke(taskType, text);
    }
    void TriggerAngry() {
        if (OnAngry.Count() > 0) OnAngry.Invoke();
    }
};

}  // namespace Tessarn
