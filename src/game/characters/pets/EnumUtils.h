#pragma once
#include "game/progress/ProgressEnums.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

struct EnumUtils {
    /// The pet task that a use of a place of this kind serves. Kinds that serve no task answer
    /// false and give Food.
    static bool TryGetPetTaskAfterInteraction(InteractableObjectActionType action, PetTaskType& task) {
        switch (action) {
            case InteractableObjectActionType::Eat: task = PetTaskType::Food; return true;
            case InteractableObjectActionType::Sleep: task = PetTaskType::Sleep; return true;
            case InteractableObjectActionType::Play: task = PetTaskType::Play; return true;
            case InteractableObjectActionType::Toilet: task = PetTaskType::Toilet; return true;
            case InteractableObjectActionType::Grooming: task = PetTaskType::Groom; return true;
            default: task = PetTaskType::Food; return false;
        }
    }
};

}  // namespace Tessarn
