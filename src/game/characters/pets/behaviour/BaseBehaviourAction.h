#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/framework/time/TimeSpan.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class PetCharacterAI;

/// The fixed kinds of step a pet's behaviour is made of. Authored data names one of them; the
/// operation behind each is fixed in code.
ENGINE_ENUM(BehaviourActionKind, std::int32_t, AICheckIsLeavingRegularGuest = 0, AIIsDecisionAiStopped = 1,
            AIIsWaitInQueue = 2, AILeaveIfNotCheckedIn = 3, AILeaveQueue = 4, AIParkTransport = 5,
            AiSelectNeedToSatisfy = 6, AISetNewExitPosition = 7, AITryBasicNeeds = 8, AITryCheckIn = 9,
            AITryCheckOut = 10, AITryEntertainment = 11, AITryService = 12, AITrySleep = 13, AIUseGate = 14,
            AIWakeUp = 15)

/// One step of a pet's behaviour chain with its designer tunables. It holds no state: every pet
/// runs the same step. True from `Execute` means the step took the decision and the chain stops.
struct BaseBehaviourAction {
    BehaviourActionKind Kind = BehaviourActionKind::AIIsDecisionAiStopped;
    /// The needs steps: the kinds of place they choose from.
    std::vector<InteractableObjectActionType> ActionTypes;
    float EntertainmentChance = 1;
    std::int32_t MaxNServicesPerDay = 5;
    std::int32_t TotalServicesPerDay = 3;
    bool UseGateWithoutMount = false;

    bool Execute(PetCharacterAI& pet, TimeSpan gameTime) const;

    static void Describe(engine::ClassBuilder<BaseBehaviourAction>& c) {
        c.Field<&BaseBehaviourAction::Kind>("Kind")
            .Field<&BaseBehaviourAction::ActionTypes>("ActionTypes")
            .Field<&BaseBehaviourAction::EntertainmentChance>("EntertainmentChance")
            .Field<&BaseBehaviourAction::MaxNServicesPerDay>("MaxNServicesPerDay")
            .Field<&BaseBehaviourAction::TotalServicesPerDay>("TotalServicesPerDay")
            .Field<&BaseBehaviourAction::UseGateWithoutMount>("UseGateWithoutMount");
    }
};

}  // namespace Tessarn
