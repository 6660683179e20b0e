/*
 * Gives each listed animator parameter a random whole number when the state is entered and sets it
 * back to 0 when the state is left.
 */
#include "game/presentation/lighting/RandomAnimationStateMachineBehavior.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "game/framework/utils/RandomUtil.h"

namespace Tessarn {

void RandomAnimationStateMachineBehavior::Describe(engine::ClassBuilder<RandomAnimationStateMachineBehavior>& c) {
    c.Field<&RandomAnimationStateMachineBehavior::_params>("_params");
}

// Each parameter is drawn on its own at every entry, so the same number may come up twice running.
// A maximum of 3 gives 0, 1 or 2, stored as a float.
void RandomAnimationStateMachineBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // A maximum of 0 or less leaves only 0 to draw.
    for (const auto& [name, maximum] : _params)
        animator.SetFloat(name, static_cast<float>(maximum > 0 ? RandomUtil::UniformIndex(maximum) : 0));
}

void RandomAnimationStateMachineBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    for (const auto& [name, maximum] : _params) animator.SetFloat(name, 0.0f);
}

}  // namespace Tessarn
