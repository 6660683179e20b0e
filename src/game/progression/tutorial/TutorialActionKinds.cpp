#include "engine/core/Reflect.h"
#include "game/progression/tutorial/TutorialActionsFactory.h"

namespace Tessarn {

void RegisterTutorialActionKinds(engine::ClassRegistry& classes) {
    classes.Add<TutorialActionData>();
    // UNBUILT: the action kinds register here with their records.
}

}  // namespace Tessarn
