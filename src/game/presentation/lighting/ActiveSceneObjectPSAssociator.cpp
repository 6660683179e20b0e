/*
 * Switches particle emitters to match the scene: Activate stops the known ones and then starts a
 * single choice with its children, and Deactivate only stops them.
 */
#include "game/presentation/lighting/ActiveSceneObjectPSAssociator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene3d/ParticleEmitter.h"

namespace Tessarn {

namespace {
/// Plays or stops an emitter and the emitters below it.
void SetPlaying(const engine::Ref<engine::ParticleEmitter>& system, bool playing) {
    engine::ParticleEmitter* root = system.TryGet();
    if (!root) return;
    std::vector<engine::ParticleEmitter*> emitters;
    root->Owner().GetComponentsInChildren(emitters, true);
    for (engine::ParticleEmitter* emitter : emitters) {
        // Read before SetEnabled changes the state. An emitter that starts itself on being enabled
        // must not get a second Play.
        const bool burstsOnEnable = playing && !emitter->Enabled() && emitter->PlayOnEnable;
        emitter->SetEnabled(playing);
        if (playing && !burstsOnEnable) emitter->Play();
    }
}
}  // namespace

void ActiveSceneObjectPSAssociator::Describe(engine::ClassBuilder<ActiveSceneObjectPSAssociator>& c) {
    c.Field<&ActiveSceneObjectPSAssociator::AllPS>("AllPS")
        .Field<&ActiveSceneObjectPSAssociator::Pairs>("Pairs")
        .Field<&ActiveSceneObjectPSAssociator::FallbackPS>("FallbackPS");
}

void ActiveSceneObjectPSAssociator::Activate() {
    Deactivate();
    // The fallback is for when no key is active; an active key whose emitter is gone plays
    // nothing.
    const auto* system = FirstOfActiveKey(Pairs);
    SetPlaying(system ? *system : FallbackPS, true);
}

void ActiveSceneObjectPSAssociator::Deactivate() {
    // Emitters used in Pairs must be listed in AllPS too, or they keep playing.
    for (const auto& system : AllPS) SetPlaying(system, false);
    SetPlaying(FallbackPS, false);
}

}  // namespace Tessarn
