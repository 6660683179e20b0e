/*
 * Hands out a fixed list of OpenAL sources and takes them back. Acquire marks one busy under a new
 * generation, HandleOf packs its index and generation into a handle, and Find accepts that handle
 * until the source is released or taken over. A finished one-shot stays busy until Recycle runs.
 */
#include "engine/audio/AudioSourcePool.h"

#include <AL/al.h>

namespace engine {

AudioSourcePool::AudioSourcePool(std::size_t size) {
    alGetError();
    for (std::size_t i = 0; i < size; ++i) {
        ALuint id = 0;
        alGenSources(1, &id);
        if (alGetError() != AL_NO_ERROR) break;
        _sources.push_back(AudioSource{id});
    }
}

AudioSourcePool::~AudioSourcePool() {
    for (AudioSource& s : _sources) {
        Release(s);
        alDeleteSources(1, &s.Id);
    }
}

AudioSource* AudioSourcePool::Acquire() {
    AudioSource* chosen = nullptr;
    for (AudioSource& s : _sources)
        if (!s.Busy) {
            chosen = &s;
            break;
        }
    // No source is free: the lowest Order among the one-shots is the oldest, so with orders 7 (a
    // loop), 9 and 12 the 9 is taken over.
    if (!chosen)
        for (AudioSource& s : _sources)
            if (!s.Looping && (!chosen || s.Order < chosen->Order)) chosen = &s;
    if (!chosen) return nullptr;
    Release(*chosen);
    chosen->Busy = true;
    chosen->Order = ++_order;
    // A generation of 0 means no sound in a handle, so a wrapped counter skips it.
    if (++chosen->Generation == 0) chosen->Generation = 1;
    return chosen;
}

AudioSource* AudioSourcePool::Find(SoundHandle handle) {
    if (!handle || handle.Index >= _sources.size()) return nullptr;
    AudioSource& s = _sources[handle.Index];
    return s.Busy && s.Generation == handle.Generation ? &s : nullptr;
}

const AudioSource* AudioSourcePool::Find(SoundHandle handle) const {
    return const_cast<AudioSourcePool*>(this)->Find(handle);
}

SoundHandle AudioSourcePool::HandleOf(const AudioSource& source) const {
    return SoundHandle{static_cast<std::uint32_t>(&source - _sources.data()), source.Generation};
}

void AudioSourcePool::Release(AudioSource& source) {
    if (source.Busy) {
        alSourceStop(source.Id);
        alSourcei(source.Id, AL_BUFFER, 0);  // a buffer in use can't be deleted
    }
    // Only after the detach above: the stream deletes its buffers, and OpenAL refuses to delete
    // queued ones.
    source.Stream.reset();
    source.Busy = false;
    source.Looping = false;
    source.Clip.Reset();
    source.StopAfterFade = false;
}

bool AudioSourcePool::IsPlaying(const AudioSource& source) const {
    if (!source.Busy) return false;
    // A stream's source can also stop because its queue ran dry, so its state alone can't tell the
    // end.
    if (source.Stream) return !source.Stream->Finished(source.Id);
    ALint state = AL_STOPPED;
    alGetSourcei(source.Id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_INITIAL;
}

void AudioSourcePool::Recycle() {
    for (AudioSource& s : _sources)
        if (s.Busy && !IsPlaying(s)) Release(s);
}

}  // namespace engine
