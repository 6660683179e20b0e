/*
 * Registers the Animator component's class; Engine calls this while installing its modules.
 */
#include "engine/animation/AnimationClasses.h"

#include "engine/core/Reflect.h"
#include "engine/animation/Animator.h"

namespace engine {

void RegisterAnimationClasses(ClassRegistry& registry) { registry.Add<Animator>(); }

}  // namespace engine
