/*
 * Plays a pooled effect and times its way back to the pool. Awake collects the child emitters if
 * the list is empty, OnSpawnFromPool plays the first one, and a routine calls ReturnToPool after
 * Duration.
 */
#include "game/presentation/lighting/SimpleVFX.h"

#include "engine/scene/GameObject.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/routines/RoutineHelper.h"

namespace Tessarn {

void SimpleVFX::Describe(engine::ClassBuilder<SimpleVFX>& c) {
    c.Field<&SimpleVFX::ParticleSystems>("ParticleSystems").Field<&SimpleVFX::Duration>("Duration");
}

void SimpleVFX::Awake() {
    // An authored list is kept as it is, so its order decides which emitter plays.
    if (!ParticleSystems.empty()) return;
    std::vector<engine::ParticleEmitter*> found;
    Owner().GetComponentsInChildren(found, true);
    for (engine::ParticleEmitter* emitter : found) ParticleSystems.emplace_back(emitter);
}

engine::ParticleEmitter* SimpleVFX::ParticleSystem() const {
    return ParticleSystems.empty() ? nullptr : ParticleSystems.front().TryGet();
}

void SimpleVFX::OnSpawnFromPool() {
    engine::ParticleEmitter* emitter = ParticleSystem();
    if (!emitter) return;
    emitter->Play();
    RoutineExtensions::After(this, Duration, engine::Bind<&SimpleVFX::ReturnToPool>(this));
}

void SimpleVFX::ReturnToPool() { ObjectPoolExtensions::Release(*this); }

}  // namespace Tessarn
