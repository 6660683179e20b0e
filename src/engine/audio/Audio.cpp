/*
 * Plays clips on a limited pool of OpenAL sources and hands out handles to them. A null pool is
 * the silent state: playing then returns an empty handle and the controls do nothing. Each playing
 * source carries a volume, a fade factor and a mixer group, whose product is its gain. Update has
 * to run regularly, because it feeds streams, moves fades on and passes mixer changes to the
 * sources.
 */
#include "engine/audio/Audio.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/core/Log.h"

namespace engine {

Audio::Audio() : Audio(Settings{}) {}

Audio::Audio(Settings settings)
    : _device(std::make_unique<AudioDevice>(settings.Silent ? AudioDevice::Mode::Silent : AudioDevice::Mode::Default)) {
    // Returning here leaves the pool null, which makes the object silent.
    if (!_device->MakeCurrent()) return;
    _pool = std::make_unique<AudioSourcePool>(settings.Sources);
    if (_pool->Size() == 0) {
        Log::Info("[Audio] the sound device gave no sources; running silent");
        _pool.reset();
        return;
    }
    // Gain falls in a straight line between the reference and maximum distances. With 2 and 10 and
    // a rolloff of 1, a sound 6 away gets 1 - (6 - 2) / (10 - 2) = 0.5.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    SetListener({0, 0, 0}, {0, 0, -1});
}

Audio::~Audio() {
    EndLifetime();
    if (_device->MakeCurrent()) _pool.reset();  // sources first: they hold the clips' buffers
    _clips.clear();
}

bool Audio::IsAudible() const { return _pool != nullptr; }

std::size_t Audio::PoolSize() const { return _pool ? _pool->Size() : 0; }

// The device is made current before loading, since a clip may own an OpenAL buffer, which belongs
// to a context.
Shared<AudioClip> Audio::Clip(const std::string& path) {
    if (auto it = _clips.find(path); it != _clips.end()) return it->second;
    if (_device->IsOpen()) _device->MakeCurrent();
    // A failure is cached too, so a missing file is reported once, not on every play.
    return _clips[path] = AudioClip::Load(path, *_device);
}

SoundHandle Audio::Play(const std::string& path, const PlayOptions& options) { return Play(Clip(path), options); }

SoundHandle Audio::Play(const Shared<AudioClip>& clip, const PlayOptions& options) {
    if (!_pool || !clip || !clip->Playable()) return {};
    if (!_device->MakeCurrent()) return {};
    AudioSource* source = _pool->Acquire();
    if (!source) {
        if (!_warnedFull) Log::Warning("[Audio] every source holds a loop; '{}' is not played", clip->Path());
        _warnedFull = true;
        return {};
    }
    source->Clip = clip;
    // An unknown group falls back to "Master", so the sound still plays.
    source->Group = _mixer.HasGroup(options.Group) ? options.Group : "Master";
    source->Volume = std::clamp(options.Volume, 0.f, 1.f);
    source->Looping = options.Loop;
    // Sources are reused, so the fade state is set to a finished fade at full level; Update then
    // leaves it alone.
    source->Fade = source->FadeFrom = source->FadeTo = 1;
    source->FadeSeconds = source->FadeElapsed = 0;

    const ALuint id = source->Id;
    if (clip->Streamed()) {
        // Detaching the buffer lets the source take queued buffers, as OpenAL refuses to queue on
        // a source that has a static one.
        alSourcei(id, AL_BUFFER, 0);
        alSourcei(id, AL_LOOPING, AL_FALSE);  // the stream wraps around itself
        source->Stream = std::make_unique<AudioStream>(*clip, options.Loop);
        if (!source->Stream->Start(id)) {
            Log::Warning("[Audio] '{}' gave no samples to play", clip->Path());
            _pool->Release(*source);
            return {};
        }
    } else {
        alSourcei(id, AL_BUFFER, static_cast<ALint>(clip->Buffer()));
        alSourcei(id, AL_LOOPING, options.Loop ? AL_TRUE : AL_FALSE);
    }
    alSourcef(id, AL_PITCH, std::isnan(options.Pitch) ? 1.f : std::clamp(options.Pitch, 0.25f, 4.f));
    if (options.Position) {
        alSourcei(id, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(id, AL_POSITION, options.Position->x, options.Position->y, options.Position->z);
        // The maximum is raised to at least the minimum: 5 and 3 become 5 and 5.
        float near = std::max(options.MinDistance, 0.01f);
        alSourcef(id, AL_REFERENCE_DISTANCE, near);
        alSourcef(id, AL_MAX_DISTANCE, std::max(options.MaxDistance, near));
        alSourcef(id, AL_ROLLOFF_FACTOR, 1);
    } else {
        // Without a position the sound sits on the listener and moves with it, and a zero rolloff
        // keeps distance from changing its level.
        alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(id, AL_POSITION, 0, 0, 0);
        alSourcef(id, AL_ROLLOFF_FACTOR, 0);
    }
    ApplyGain(*source);
    alSourcePlay(id);
    return _pool->HandleOf(*source);
}

void Audio::ApplyGain(AudioSource& source) {
    source.Gain = source.Volume * source.Fade * _mixer.GroupGain(source.Group);
    alSourcef(source.Id, AL_GAIN, source.Gain);
}

// Reads the last gain computed here, not the device, so no context is needed. An unknown handle
// gives 0.
float Audio::Gain(SoundHandle sound) const {
    const AudioSource* source = _pool ? _pool->Find(sound) : nullptr;
    return source ? source->Gain : 0.f;
}

void Audio::Stop(SoundHandle sound) {
    if (!_pool || !_device->MakeCurrent()) return;
    if (AudioSource* source = _pool->Find(sound)) _pool->Release(*source);
}

void Audio::StopAll() {
    if (!_pool || !_device->MakeCurrent()) return;
    for (AudioSource& s : _pool->Sources()) _pool->Release(s);
    // Clearing the handle makes the next CrossfadeMusic start with no old track to fade.
    _music = {};
}

bool Audio::IsPlaying(SoundHandle sound) const {
    if (!_pool || !_device->MakeCurrent()) return false;
    const AudioSource* source = _pool->Find(sound);
    return source && _pool->IsPlaying(*source);
}

void Audio::SetVolume(SoundHandle sound, float volume) {
    if (!_pool || !_device->MakeCurrent()) return;
    if (AudioSource* source = _pool->Find(sound)) {
        source->Volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
        ApplyGain(*source);
    }
}

void Audio::Fade(SoundHandle sound, float target, float seconds, bool stopAtEnd) {
    if (!_pool || !_device->MakeCurrent()) return;
    AudioSource* source = _pool->Find(sound);
    if (!source) return;
    // Starting from the present factor avoids a jump when a running fade is replaced: one caught
    // at 0.6 goes on from 0.6.
    source->FadeFrom = source->Fade;
    source->FadeTo = std::isnan(target) ? 0.f : std::clamp(target, 0.f, 1.f);
    source->FadeSeconds = std::isnan(seconds) ? 0.f : std::max(seconds, 0.f);
    source->FadeElapsed = 0;
    source->StopAfterFade = stopAtEnd;
    // A zero-length fade takes effect within this call. The step of 0 leaves other fades where
    // they are.
    if (source->FadeSeconds == 0) Update(0);
}

SoundHandle Audio::CrossfadeMusic(const Shared<AudioClip>& clip, float seconds, float volume) {
    AudioSource* current = _pool ? _pool->Find(_music) : nullptr;
    // Asking for the track already playing keeps it running without a restart. One that is fading
    // out to stop does not count, so it is started afresh on another source.
    if (current && clip && current->Clip == clip && !current->StopAfterFade) return _music;
    Fade(_music, 0, seconds, true);
    // A null clip yields an empty handle, so passing one just fades the music out.
    _music = Play(clip, PlayOptions{.Group = "Music", .Volume = volume, .Loop = true});
    if (AudioSource* next = _pool ? _pool->Find(_music) : nullptr; next && seconds > 0) {
        // Play leaves the factor at 1 and Fade starts from the present value, so without this the
        // new track would fade from 1 to 1.
        next->Fade = 0;
        ApplyGain(*next);
        Fade(_music, 1, seconds, false);
    }
    return _music;
}

void Audio::SetListener(glm::vec3 position, glm::vec3 forward, glm::vec3 up) {
    _listenerPosition = position;
    if (!_pool || !_device->MakeCurrent()) return;
    const ALfloat orientation[6] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void Audio::Update(float deltaSeconds) {
    if (!_pool || !_device->MakeCurrent()) return;
    // The version tells whether mixer settings moved since the last update; if not, sources that
    // aren't fading keep their gain.
    const bool mixerChanged = _mixer.Version() != _mixerVersion;
    _mixerVersion = _mixer.Version();
    const float step = std::isfinite(deltaSeconds) ? std::max(deltaSeconds, 0.f) : 0.f;
    for (AudioSource& s : _pool->Sources()) {
        if (!s.Busy) continue;
        if (s.Stream) s.Stream->Pump(s.Id);
        // StopAfterFade counts as fading by itself, so a sound already at its target level is
        // still released when the time is up.
        bool fading = s.Fade != s.FadeTo || s.StopAfterFade;
        if (fading) {
            s.FadeElapsed += step;
            // Half a second into a two-second fade from 1 to 0, x is 0.25 and the factor 0.75. The
            // cap at 1 stops a long frame from overshooting the target.
            float x = s.FadeSeconds > 0 ? std::min(s.FadeElapsed / s.FadeSeconds, 1.f) : 1.f;
            s.Fade = s.FadeFrom + (s.FadeTo - s.FadeFrom) * x;
            if (x >= 1 && s.StopAfterFade) {
                _pool->Release(s);
                continue;
            }
        }
        if (fading || mixerChanged) ApplyGain(s);
    }
    _pool->Recycle();
}

}  // namespace engine
