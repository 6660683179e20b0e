/*
 * Adds the lighting's component types to the registry it is given, one call per type. It keeps no
 * state of its own. A new component needs both its header above and an Add call below before the
 * registry knows it through this function.
 */
#include "game/presentation/lighting/LightingClasses.h"

#include "game/characters/arrivals/PetCheckInVfxView.h"
#include "game/presentation/lighting/ActiveSceneObjectPSAssociator.h"
#include "game/presentation/lighting/ActiveSceneObjectRandomizer.h"
#include "game/presentation/lighting/AnimationEffectSystemPlayer.h"
#include "game/presentation/lighting/DummyHitVfxSpawn.h"
#include "game/presentation/lighting/GameDayTimeDependentView.h"
#include "game/presentation/lighting/GlobalLight.h"
#include "game/presentation/lighting/PeriodicSceneObjectEnabler.h"
#include "game/presentation/lighting/Rotate.h"
#include "game/presentation/lighting/SceneActivityAssociator.h"
#include "game/presentation/lighting/SceneObjectsToggler.h"
#include "game/presentation/lighting/SimpleVFX.h"
#include "game/presentation/lighting/ToonLightDirection.h"
#include "game/presentation/lighting/TransformValuesSetter.h"
#include "game/presentation/lighting/UI_StarVFX.h"
#include "game/presentation/lighting/VfxView.h"

namespace Tessarn {

// Only scene components belong here. DayNightVisualService is a service,
// RandomAnimationStateMachineBehavior sits on an animator state, and EffectUtils and
// MeshRendererCachedData are plain helpers, so none of them is listed.
void RegisterLightingClasses(engine::ClassRegistry& classes) {
    classes.Add<GameDayTimeDependentView>();
    classes.Add<GlobalLight>();
    classes.Add<ToonLightDirection>();
    classes.Add<SceneObjectsToggler>();
    classes.Add<Rotate>();
    classes.Add<ActiveSceneObjectRandomizer>();
    classes.Add<PeriodicSceneObjectEnabler>();
    classes.Add<DummyHitVfxSpawn>();
    classes.Add<TransformValuesHandler>();
    classes.Add<TransformValuesSetter>();
    // This class and the next two share one header; the third derives from the first and is still
    // added under its own type.
    classes.Add<SceneActivityAssociator>();
    classes.Add<SceneActivityAssociatorChild>();
    classes.Add<ActiveSceneObjectAssociator>();
    classes.Add<UI_StarVFX>();
    classes.Add<ActiveSceneObjectPSAssociator>();
    classes.Add<SimpleVFX>();
    classes.Add<VfxView>();
    // The one class in the list whose header lies outside the lighting folder.
    classes.Add<PetCheckInVfxView>();
    classes.Add<AnimationEffectSystemPlayer>();
}

}  // namespace Tessarn
