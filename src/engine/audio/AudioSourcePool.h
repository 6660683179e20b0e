#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/PlayOptions.h"

namespace engine {

/// One pooled OpenAL source and what it is playing.
struct AudioSource {
    unsigned Id = 0;  // the OpenAL source
    std::uint32_t Generation = 0;
    bool Busy = false;
    bool Looping = false;
    std::uint64_t Order = 0;  // when it started, to find the oldest
    Shared<AudioClip> Clip;
    /// The pieces of a streamed clip; none for a clip in one buffer.
    std::unique_ptr<AudioStream> Stream;
    std::string Group;
    float Volume = 1;
    float Gain = 0;  // as last given to OpenAL: volume, fade and group together
    // A fade moves Fade from its start to its target over FadeSeconds.
    float Fade = 1, FadeFrom = 1, FadeTo = 1, FadeSeconds = 0, FadeElapsed = 0;
    bool StopAfterFade = false;
};

/// A fixed set of OpenAL sources, made once. When all are busy the oldest one-shot is taken over;
/// loops are never cut off to make room.
class AudioSourcePool {
public:
    /// Makes up to `size` sources on the current context (fewer if the device runs out).
    explicit AudioSourcePool(std::size_t size);
    ~AudioSourcePool();
    AudioSourcePool(const AudioSourcePool&) = delete;
    AudioSourcePool& operator=(const AudioSourcePool&) = delete;

    std::size_t Size() const { return _sources.size(); }
    /// A stopped, free source with a new generation; nullptr when every source holds a loop.
    AudioSource* Acquire();
    AudioSource* Find(SoundHandle handle);
    const AudioSource* Find(SoundHandle handle) const;
    SoundHandle HandleOf(const AudioSource& source) const;
    /// Stops the source and lets go of its clip.
    void Release(AudioSource& source);
    /// Frees the sources whose one-shots have finished.
    void Recycle();
    bool IsPlaying(const AudioSource& source) const;
    std::vector<AudioSource>& Sources() { return _sources; }

private:
    std::vector<AudioSource> _sources;
    std::uint64_t _order = 0;
};

}  // namespace engine
