#pragma once
#include <stdexcept>
#include <vector>

#include "game/economy/rewards/RewardTypes.h"
#include "game/progress/ProgressEnums.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// The fixed links between the kinds of places, the pets' tasks, the building stats that raise
/// them and the pill tokens.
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

    /// The pills are fed from tokens; every other task is raised by a building.
    static bool IsPetFeedTask(PetTaskType task) {
        switch (task) {
            case PetTaskType::PillRed:
            case PetTaskType::PillGreen:
            case PetTaskType::PillBlue: return true;
            case PetTaskType::Food:
            case PetTaskType::Sleep:
            case PetTaskType::Play:
            case PetTaskType::Toilet:
            case PetTaskType::Groom: return false;
        }
        throw std::out_of_range("not a pet task");
    }

    /// The building stat that a use adds to the task; false for the pills.
    static bool PetTaskToBuildingStat(PetTaskType task, BuildingStatType& stat) {
        switch (task) {
            case PetTaskType::Food: stat = BuildingStatType::Food; return true;
            case PetTaskType::Sleep: stat = BuildingStatType::Sleep; return true;
            case PetTaskType::Play: stat = BuildingStatType::Play; return true;
            case PetTaskType::Toilet: stat = BuildingStatType::Toilet; return true;
            case PetTaskType::Groom: stat = BuildingStatType::Groom; return true;
            case PetTaskType::PillRed:
            case PetTaskType::PillGreen:
            case PetTaskType::PillBlue: return false;
        }
        throw std::out_of_range("not a pet task");
    }

    /// The token a pill task eats; false for the building tasks.
    static bool TryGetTokenFromPetTaskType(PetTaskType task, TokenType& token) {
        switch (task) {
            case PetTaskType::PillRed: token = TokenType::PillRed; return true;
            case PetTaskType::PillGreen: token = TokenType::PillGreen; return true;
            case PetTaskType::PillBlue: token = TokenType::PillBlue; return true;
            case PetTaskType::Food:
            case PetTaskType::Sleep:
            case PetTaskType::Play:
            case PetTaskType::Toilet:
            case PetTaskType::Groom: return false;
        }
        throw std::out_of_range("not a pet task");
    }

    static std::vector<PetTaskType> GetPetTasksIncreasedByBuilding() {
        return {PetTaskType::Food, PetTaskType::Sleep, PetTaskType::Play, PetTaskType::Toilet, PetTaskType::Groom};
    }
};

}  // namespace Tessarn
