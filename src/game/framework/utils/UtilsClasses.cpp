/*
 * Registers the position offset handler and its setter with the class registry that the caller
 * supplies.
 */
#include "game/framework/utils/UtilsClasses.h"

#include "engine/core/Reflect.h"
#include "game/framework/utils/LocalPositionOffsetHandler.h"

namespace Tessarn {

void RegisterUtilsClasses(engine::ClassRegistry& registry) {
    registry.Add<LocalPositionOffsetHandler>();
    registry.Add<LocalPositionOffsetSetter>();
}

}  // namespace Tessarn
