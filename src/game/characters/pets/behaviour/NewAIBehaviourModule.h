#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "game/characters/pets/PetCharacterState.h"
#include "game/characters/pets/behaviour/BaseBehaviourAction.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class PetCharacterAI;

/// The chain a pet runs each game minute while it is in `State`.
struct NewStateActionList {
    PetCharacterState State = PetCharacterState::Idle;
    std::vector<BaseBehaviourAction> ChainOfAction;

    static void Describe(engine::ClassBuilder<NewStateActionList>& c) {
        c.Field<&NewStateActionList::State>("State").Field<&NewStateActionList::ChainOfAction>("ChainOfAction");
    }
};

/// A kind of character's behaviour as designer data: what it does once when it starts, and the
/// chains of its minute decision by state.
struct NewAIBehaviourModule {
    std::vector<BaseBehaviourAction> InitActionList;
    std::vector<NewStateActionList> OnGameTimeMinuteActionsModules;

    /// The one-time list, each step at game time zero, until one takes the decision.
    void ExecuteOneTimeActions(PetCharacterAI& pet) const;
    /// The first chain for the pet's state, until one step takes the decision; only the first
    /// chain of a state is ever run.
    void ExecuteContinuousActions(PetCharacterAI& pet, TimeSpan gameTime) const;

    static void Describe(engine::ClassBuilder<NewAIBehaviourModule>& c) {
        c.Field<&NewAIBehaviourModule::InitActionList>("InitActionList")
            .Field<&NewAIBehaviourModule::OnGameTimeMinuteActionsModules>("OnGameTimeMinuteActionsModules");
    }
};

}  // namespace Tessarn
