/*
 * Adds TweenAnimation to the registry it is given, and nothing else.
 */
#include "engine/tween/TweenClasses.h"

#include "engine/core/Reflect.h"
#include "engine/tween/TweenAnimation.h"

namespace engine {

void RegisterTweenClasses(ClassRegistry& registry) { registry.Add<TweenAnimation>(); }

}  // namespace engine
