/*
 * Looks an id up in one of two authored dictionaries and plays what the entry refers to. The
 * lookup and the reference are checked separately, so an id that is listed but whose reference
 * resolves to nothing is passed over as quietly as an unknown id.
 */
#include "game/presentation/lighting/AnimationEffectSystemPlayer.h"

#include "engine/scene3d/ParticleEmitter.h"

namespace Tessarn {

void AnimationEffectSystemPlayer::Describe(engine::ClassBuilder<AnimationEffectSystemPlayer>& c) {
    c.Field<&AnimationEffectSystemPlayer::ParticleSystems>("ParticleSystems")
        .Field<&AnimationEffectSystemPlayer::SoundSystems>("SoundSystems");
}

void AnimationEffectSystemPlayer::PlayParticleSystemById(const std::string& id) {
    if (const auto* system = ParticleSystems.Find(id))
        if (engine::ParticleEmitter* emitter = system->TryGet()) emitter->Play();
}

void AnimationEffectSystemPlayer::PlaySoundById(const std::string& id) {
    if (const auto* sound = SoundSystems.Find(id))
        if (AudioSceneSpawner* spawner = sound->TryGet()) spawner->PlaySound();
}

}  // namespace Tessarn
