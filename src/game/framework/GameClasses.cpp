#include "game/framework/GameClasses.h"

#include "game/framework/pools/PoolClasses.h"
#include "game/framework/utils/UtilsClasses.h"
#include "game/presentation/localization/LocalizedText.h"

namespace Tessarn {

void RegisterGameClasses(engine::ClassRegistry& registry) {
    RegisterPoolClasses(registry);
    RegisterUtilsClasses(registry);
    RegisterLocalizationClasses(registry);
}

}  // namespace Tessarn
