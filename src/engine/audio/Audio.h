#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/PlayOptions.h"
#include "engine/core/Lifetime.h"

namespace engine {

class AudioDevice;
class AudioSourcePool;
struct AudioSource;

/// The game's sound: clips cached by path, a pool of sources to play them, the mixer's volume
/// groups, the listener, and a crossfade between music tracks. Without a sound device every call
/// still works and nothing is heard. Call Update once a frame.
class Audio : public Lifetime {
public:
    struct Settings {
        std::size_t Sources = 32;
        bool Silent = false;  // don't open a device at all
    };
    Audio();
    explicit Audio(Settings settings);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// True when sound is heard: a device is open and sources could be made.
    bool IsAudible() const;
    AudioMixer& Mixer() { return _mixer; }
    std::size_t PoolSize() const;

    /// The clip at `path`, loaded once; empty when it can't be loaded (logged the first time).
    Shared<AudioClip> Clip(const std::string& path);

    /// Starts a clip; the handle is empty when silent, when the clip is empty, or when every
    /// source holds a loop.
    SoundHandle Play(const Shared<AudioClip>& clip, const PlayOptions& options = {});
    SoundHandle Play(const std::string& path, const PlayOptions& options = {});
    void Stop(SoundHandle sound);
    void StopAll();
    bool IsPlaying(SoundHandle sound) const;
    void SetVolume(SoundHandle sound, float volume);
    /// What the sound is heard at: its volume, fade and mixer groups together; 0 when not playing.
    float Gain(SoundHandle sound) const;
    /// Moves a sound's volume to `target` (0..1 of its own volume) over `seconds`; stops it at the
    /// end when asked.
    void Fade(SoundHandle sound, float target, float seconds, bool stopAtEnd);

    /// Plays `clip` as the music, looping in the Music group: the music playing now fades out
    /// while the new one fades in over `seconds`. The same clip again keeps playing.
    SoundHandle CrossfadeMusic(const Shared<AudioClip>& clip, float seconds, float volume = 1);
    SoundHandle Music() const { return _music; }

    void SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up = {0, 1, 0});
    glm::vec3 ListenerPosition() const { return _listenerPosition; }

    /// Advances fades, follows the mixer's volumes and frees the sources of finished sounds.
    void Update(float deltaSeconds);

private:
    void ApplyGain(AudioSource& source);

    std::unique_ptr<AudioDevice> _device;
    std::unique_ptr<AudioSourcePool> _pool;
    AudioMixer _mixer;
    std::unordered_map<std::string, Shared<AudioClip>> _clips;
    std::uint64_t _mixerVersion = 0;
    SoundHandle _music;
    bool _warnedFull = false;
    glm::vec3 _listenerPosition{0};
};

}  // namespace engine
