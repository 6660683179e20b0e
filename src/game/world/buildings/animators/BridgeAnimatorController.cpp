/*
 * Registers the bridge's animator, closing delay and opening operation with the engine under fixed
 * names; the opening itself is inherited from the passage controller.
 */
#include "game/world/buildings/animators/BridgeAnimatorController.h"

#include "engine/animation/Animator.h"

namespace Tessarn {

void BridgeAnimatorController::Describe(engine::ClassBuilder<BridgeAnimatorController>& c) {
    c.Field<&BridgeAnimatorController::Animator>("Animator")
        .Field<&BridgeAnimatorController::CloseDelay>("CloseDelay")
        .Operation<&BridgeAnimatorController::OpenPassage>("OpenPassage");
}

}  // namespace Tessarn
