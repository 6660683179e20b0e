/*
 * Adds RoutineHost to the registry it is given, and nothing else.
 */
#include "engine/routine/RoutineClasses.h"

#include "engine/core/Reflect.h"
#include "engine/routine/RoutineHost.h"

namespace engine {

void RegisterRoutineClasses(ClassRegistry& registry) { registry.Add<RoutineHost>(); }

}  // namespace engine
