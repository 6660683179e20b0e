/*
 * Plays a long clip by passing a few buffers round between the file and one source. Start fills
 * and queues them; Pump, which has to be called before the queued second runs out, takes back the
 * played ones, refills them through Fill and queues them again. Fill keeps the read position and
 * sets _ended when nothing is left, which Finished needs before it believes a stopped source.
 */
#include "engine/audio/AudioStream.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

AudioStream::AudioStream(const AudioClip& clip, bool loop)
    : _path(clip.Path()),
      _file(clip.Path(), std::ios::binary),
      _dataOffset(clip.DataOffset()),
      _frames(clip.Frames()),
      _channels(clip.Channels()),
      _sampleRate(clip.SampleRate()),
      _loop(loop) {
    alGenBuffers(kBuffers, _buffers.data());
    // At 44100 Hz a piece is 11025 frames, so 22050 samples in stereo.
    _piece.resize(static_cast<std::size_t>(kPieceSeconds * _sampleRate) * static_cast<std::size_t>(_channels));
}

AudioStream::~AudioStream() { alDeleteBuffers(kBuffers, _buffers.data()); }

bool AudioStream::Fill(unsigned buffer) {
    if (_ended || !_file) return false;
    const std::size_t pieceFrames = _piece.size() / static_cast<std::size_t>(_channels);
    std::size_t got = 0;
    while (got < pieceFrames) {
        if (_position >= _frames) {
            if (!_loop) break;
            _position = 0;
        }
        // At the end of a loop one piece takes two reads: with 4000 frames left of the 11025
        // wanted, the other 7025 come from the start, so no gap is queued.
        const std::size_t take = std::min(pieceFrames - got, _frames - _position);
        const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(_channels);
        _file.seekg(static_cast<std::streamoff>(_dataOffset + _position * frameBytes));
        _file.read(reinterpret_cast<char*>(_piece.data() + got * static_cast<std::size_t>(_channels)),
                   static_cast<std::streamsize>(take * frameBytes));
        // Frames got before the failure are still played; _ended makes the next Fill return false.
        if (!_file) {
            Log::Warning("[Audio] '{}' could not be read at frame {}; it stops there", _path, _position);
            _ended = true;
            break;
        }
        _position += take;
        got += take;
    }
    // A shorter last piece still counts as filled, so the end shows only on the call after it.
    if (got == 0) {
        _ended = true;
        return false;
    }
    alBufferData(buffer, _channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _piece.data(),
                 static_cast<ALsizei>(got * static_cast<std::size_t>(_channels) * sizeof(std::int16_t)), _sampleRate);
    return true;
}

bool AudioStream::Start(unsigned source) {
    int queued = 0;
    for (unsigned buffer : _buffers) {
        if (!Fill(buffer)) break;
        alSourceQueueBuffers(source, 1, &buffer);
        ++queued;
    }
    return queued > 0;
}

void AudioStream::Pump(unsigned source) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // A buffer that gets no more data stays off the queue; the destructor still deletes it
        // through _buffers.
        if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }
    ALint state = AL_STOPPED, queued = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // A long frame can play the queue dry before it is refilled: go on from where it stopped.
    if (state == AL_STOPPED && queued > 0) alSourcePlay(source);
}

bool AudioStream::Finished(unsigned source) const {
    // A stop before _ended is only a dry queue, which Pump restarts.
    if (!_ended) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace engine
