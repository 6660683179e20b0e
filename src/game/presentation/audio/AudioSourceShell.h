#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayOptions.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace engine {
class Audio;
}

namespace Tessarn {

/// The pooled object every sound plays from: the engine's sound it started and how to start the
/// next one. Returning it to the pool stops its sound.
class AudioSourceShell : public engine::Component, public IScenePoolObject {
    ENGINE_CLASS(AudioSourceShell, engine::Component)
public:
    static void Describe(engine::ClassBuilder<AudioSourceShell>&) {}

    void OnSpawnFromPool() override { _fromPool = true; }
    void OnReturnToPool() override { Stop(); }

    /// Set before Play.
    bool Loop = false;
    float Volume = 1;
    /// 1: heard from where it plays; 0: flat.
    float SpatialBlend = 0;

    /// Starts `clip` in the mixer group (empty: none). A missing clip only stops the source. A
    /// sound that does not loop returns the shell to the shared pool after the clip's length.
    void Play(const engine::Shared<engine::AudioClip>& clip, const std::string& outputGroup = {});
    void Stop();
    bool IsPlaying() const;

    engine::SoundHandle Handle() const { return _handle; }
    const engine::Shared<engine::AudioClip>& Clip() const { return _clip; }
    const std::string& OutputGroup() const { return _group; }
    /// Pending return to the pool of a one-shot.
    const engine::RoutineHandle& ScheduledReturn() const { return _return; }

    /// Back to the shared pool; a shell made without the pool is destroyed instead.
    void ReturnToPool();

private:
    static engine::Audio* Device();

    engine::Shared<engine::AudioClip> _clip;
    std::string _group;
    engine::SoundHandle _handle;
    engine::RoutineHandle _return;
    bool _fromPool = false;
};

}  // namespace Tessarn
