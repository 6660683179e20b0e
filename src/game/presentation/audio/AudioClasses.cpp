/*
 * Adds the sound components to the class registry in one call. AudioPair, a plain struct held in a
 * field of AudioHandler, isn't added here.
 */
#include "game/presentation/audio/AudioClasses.h"

#include "engine/core/Reflect.h"
#include "game/presentation/audio/AudioHandler.h"
#include "game/presentation/audio/AudioListenerUpdater.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/audio/AudioSourceShell.h"
#include "game/presentation/audio/AudioToggleWidget.h"

namespace Tessarn {

void RegisterAudioClasses(engine::ClassRegistry& registry) {
    registry.Add<AudioSourceShell>();
    registry.Add<AudioHandler>();
    registry.Add<AudioSceneSpawner>();
    registry.Add<SelectiveAudioSceneSpawner>();
    registry.Add<AudioListenerUpdater>();
    registry.Add<AudioToggleWidget>();
}

}  // namespace Tessarn
