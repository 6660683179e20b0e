/*
 * Turns a WAV file into a clip that sources can play: a short clip has its samples copied into one
 * OpenAL buffer, a long one only notes where they start in the file. A refused buffer or a closed
 * device still gives a clip with its length and channels, but not a Playable one.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

Shared<AudioClip> AudioClip::Load(const std::string& path, AudioDevice& device) {
    // A long clip plays from its file, and a silent device plays nothing: neither needs the samples read.
    auto wav = ReadWav(path, device.IsOpen() ? kStreamSeconds : 0.0);
    if (!wav) return {};
    return MakeShared<AudioClip>(path, *wav, device);
}

AudioClip::AudioClip(std::string path, const WavData& wav, AudioDevice& device)
    : _path(std::move(path)),
      _seconds(wav.Seconds()),
      _channels(wav.Channels),
      _sampleRate(wav.SampleRate),
      _frames(wav.Frames()),
      _dataOffset(wav.DataOffset),
      _device(&device) {
    if (!device.MakeCurrent()) return;
    // Exactly 8 seconds still goes into one buffer; 8.5 seconds streams, and _buffer stays 0.
    if (_seconds > kStreamSeconds && _dataOffset > 0) {
        _streamed = true;
        return;
    }
    // Clears any older error, so the check below sees only alGenBuffers.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("[Audio] no buffer for '{}'; it will be silent", _path);
        return;
    }
    alBufferData(buffer, wav.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, wav.Samples.data(),
                 static_cast<ALsizei>(wav.Samples.size() * sizeof(std::int16_t)), wav.SampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("[Audio] the device refused the samples of '{}'; it will be silent", _path);
        return;
    }
    // Set only once the upload worked, so Playable never counts a buffer the device refused.
    _buffer = buffer;
}

AudioClip::~AudioClip() {
    // Once the device is gone its buffers went with it.
    if (_buffer == 0 || !_device || !_device->MakeCurrent()) return;
    alDeleteBuffers(1, &_buffer);
}

}  // namespace engine
