#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class AudioDevice;
struct WavData;

/// A sound loaded from a WAV file, held by the sound device as one buffer. On a silent device it
/// keeps only its shape (length, channels), so games behave the same with or without sound.
class AudioClip {
public:
    /// Empty when the file can't be read (one error is logged).
    static Shared<AudioClip> Load(const std::string& path, AudioDevice& device);

    AudioClip(std::string path, const WavData& wav, AudioDevice& device);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Path() const { return _path; }
    double Seconds() const { return _seconds; }
    int Channels() const { return _channels; }
    /// The OpenAL buffer; 0 on a silent device.
    unsigned Buffer() const { return _buffer; }

private:
    std::string _path;
    double _seconds = 0;
    int _channels = 1;
    unsigned _buffer = 0;
    Ref<AudioDevice> _device;
};

}  // namespace engine
