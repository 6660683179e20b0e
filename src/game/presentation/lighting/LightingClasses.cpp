#include "game/presentation/lighting/LightingClasses.h"

#include "game/presentation/lighting/GameDayTimeDependentView.h"
#include "game/presentation/lighting/GlobalLight.h"
#include "game/presentation/lighting/ToonLightDirection.h"

namespace Tessarn {

void RegisterLightingClasses(engine::ClassRegistry& classes) {
    classes.Add<GameDayTimeDependentView>();
    classes.Add<GlobalLight>();
    classes.Add<ToonLightDirection>();
}

}  // namespace Tessarn
