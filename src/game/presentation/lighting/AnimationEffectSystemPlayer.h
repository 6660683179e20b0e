#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "game/presentation/audio/AudioSceneSpawner.h"
#include "game/presentation/lighting/ActiveSceneObjectPSAssociator.h"

namespace Tessarn {

/// Plays the particles and sounds of a character's animation by id; an id without an entry does
/// nothing.
class AnimationEffectSystemPlayer : public engine::Component {
    ENGINE_CLASS(AnimationEffectSystemPlayer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AnimationEffectSystemPlayer>& c);

    StringParticleDictionary ParticleSystems;
    StringSoundDictionary SoundSystems;

    void PlayParticleSystemById(const std::string& id);
    void PlaySoundById(const std::string& id);
};

}  // namespace Tessarn
