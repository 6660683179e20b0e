/*
 * Runs a list of steps in order and stops at the first whose Execute returns true.
 */
#include "game/characters/pets/behaviour/NewAIBehaviourModule.h"

#include "game/characters/pets/PetCharacterAI.h"

namespace Tessarn {

void NewAIBehaviourModule::ExecuteOneTimeActions(PetCharacterAI& pet) const {
    for (const BaseBehaviourAction& action : InitActionList)
        if (action.Execute(pet, TimeSpan{})) return;
}

void NewAIBehaviourModule::ExecuteContinuousActions(PetCharacterAI& pet, TimeSpan gameTime) const {
    // Read once, before the steps run, so a step that changes the state does not start another
    // chain in the same minute.
    const PetCharacterState state = pet.PetState();
    for (const NewStateActionList& list : OnGameTimeMinuteActionsModules) {
        if (list.State != state) continue;
        for (const BaseBehaviourAction& action : list.ChainOfAction)
            if (action.Execute(pet, gameTime)) return;
        return;
    }
}

}  // namespace Tessarn
