#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace engine {
class ParticleEmitter;
}

namespace Tessarn {

/// A one-shot effect from the shared pool: spawned, it plays its first emitter and goes back to
/// the pool once the effect has run its course.
class SimpleVFX : public engine::Component, public IScenePoolObject {
    ENGINE_CLASS(SimpleVFX, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SimpleVFX>& c);

    /// Filled from the children when not authored.
    std::vector<engine::Ref<engine::ParticleEmitter>> ParticleSystems;
    /// How long the effect shows before it returns (the emitters here have no duration of their own).
    float Duration = 1.0f;

    engine::ParticleEmitter* ParticleSystem() const;

    void OnSpawnFromPool() override;

protected:
    void Awake() override;

private:
    void ReturnToPool();
};

}  // namespace Tessarn
