/*
 * Plays one clip at a time through the engine's audio device and gives the shell up when a
 * one-shot has run its length. Play ends whatever went before, stores the clip and group, starts
 * the sound and schedules ReturnToPool; Stop cancels both the sound and that pending return.
 */
#include "game/presentation/audio/AudioSourceShell.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/routines/RoutineHelper.h"

namespace Tessarn {

engine::Audio* AudioSourceShell::Device() {
    return engine::Application::Exists() ? engine::Application::Current().Find<engine::Audio>() : nullptr;
}

void AudioSourceShell::Play(const engine::Shared<engine::AudioClip>& clip, const std::string& outputGroup) {
    // Also cancels an earlier one-shot's return, which would otherwise cut the new sound short.
    Stop();
    if (!clip) return;
    _clip = clip;
    _group = outputGroup;
    if (auto* audio = Device()) {
        engine::PlayOptions options;
        // A sound without a group plays straight into the top of the mixer.
        options.Group = outputGroup.empty() ? "Master" : outputGroup;
        options.Volume = Volume;
        options.Loop = Loop;
        // The blend acts as a switch: 0.5 still plays flat, while 0.6 plays at the position read
        // here.
        if (SpatialBlend > 0.5f) options.Position = GetTransform().Position();
        _handle = audio->Play(clip, options);
    }
    // Scheduled even with no audio device, so a silent shell still goes back; a looping one has no
    // return scheduled.
    if (!Loop)
        _return = RoutineExtensions::After(this, static_cast<float>(clip->Seconds()),
                                           engine::Bind<&AudioSourceShell::ReturnToPool>(this));
}

void AudioSourceShell::Stop() {
    engine::StopRoutine(_return);
    _return = {};
    if (auto* audio = Device(); audio && _handle) audio->Stop(_handle);
    _handle = {};
}

bool AudioSourceShell::IsPlaying() const {
    auto* audio = Device();
    return audio && _handle && audio->IsPlaying(_handle);
}

void AudioSourceShell::ReturnToPool() {
    if (_fromPool) {
        ObjectPoolExtensions::Release(*this);
        return;
    }
    Stop();
    Owner().Destroy();
}

}  // namespace Tessarn
