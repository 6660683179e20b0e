/*
 * Opens the listed gates by handing each animator and its delay to the base class, which skips
 * inactive gates and runs a separate closing wait for each.
 */
#include "game/world/buildings/animators/Location3SeaGatesAnimatorController.h"

#include "engine/animation/Animator.h"

namespace Tessarn {

void Location3SeaGatesAnimatorController::Describe(engine::ClassBuilder<Location3SeaGatesAnimatorController>& c) {
    c.Field<&Location3SeaGatesAnimatorController::Items>("Items")
        .Operation<&Location3SeaGatesAnimatorController::OpenPassage>("OpenPassage");
}

void Location3SeaGatesAnimatorController::OpenPassage() {
    for (const Item& item : Items) Open(item.Animator, item.CloseDelay);
}

}  // namespace Tessarn
