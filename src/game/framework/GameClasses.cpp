/*
 * Passes one class registry through the pool, utility, localization, tutorial and debug
 * registration functions in turn, so the classes they register end up in the same place.
 */
#include "game/framework/GameClasses.h"

#include "game/framework/pools/PoolClasses.h"
#include "game/framework/utils/UtilsClasses.h"
#include "game/presentation/debug/DebugTools.h"
#include "game/presentation/localization/LocalizedText.h"
#include "game/progression/tutorial/TutorialClasses.h"

namespace Tessarn {

void RegisterGameClasses(engine::ClassRegistry& registry) {
    RegisterPoolClasses(registry);
    RegisterUtilsClasses(registry);
    RegisterLocalizationClasses(registry);
    RegisterTutorialClasses(registry);
    RegisterDebugClasses(registry);
}

}  // namespace Tessarn
