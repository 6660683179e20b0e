#pragma once
#include <vector>

#include "game/presentation/lighting/SceneActivityAssociator.h"

namespace engine {
class ParticleEmitter;
}

namespace Tessarn {

/// Particles by key object: the emitter of the first pair whose key object is active.
class SceneObjectPSDictionary
    : public SerializableDictionary<engine::Ref<engine::GameObject>, engine::Ref<engine::ParticleEmitter>> {};
/// Particles by name, for animation events.
class StringParticleDictionary : public SerializableDictionary<std::string, engine::Ref<engine::ParticleEmitter>> {};

/// Plays the particles paired with the first active key object, or the fallback ones; stops them
/// all when deactivated.
class ActiveSceneObjectPSAssociator : public SceneActivityAssociator {
    ENGINE_CLASS(ActiveSceneObjectPSAssociator, SceneActivityAssociator)
public:
    static void Describe(engine::ClassBuilder<ActiveSceneObjectPSAssociator>& c);

    std::vector<engine::Ref<engine::ParticleEmitter>> AllPS;
    SceneObjectPSDictionary Pairs;
    engine::Ref<engine::ParticleEmitter> FallbackPS;

    void Activate() override;
    void Deactivate() override;
};

}  // namespace Tessarn
