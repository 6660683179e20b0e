#pragma once
#include <cstddef>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class AudioDevice;
struct WavData;

/// A sound loaded from a WAV file. A short one is held by the sound device as one buffer; a long
/// one (music, ambience) is read from its file in pieces while it plays. On a silent device it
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
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _frames; }
    /// The OpenAL buffer; 0 on a silent device and for a streamed clip.
    unsigned Buffer() const { return _buffer; }
    /// Played from its file in pieces rather than from one buffer.
    bool Streamed() const { return _streamed; }
    /// Where the samples start in the file.
    std::size_t DataOffset() const { return _dataOffset; }
    /// Can be played: it has its buffer, or it streams on an open device.
    bool Playable() const { return _buffer != 0 || _streamed; }

    /// Clips longer than this stream from their files.
    static constexpr double kStreamSeconds = 8;

private:
    std::string _path;
    double _seconds = 0;
    int _channels = 1;
    int _sampleRate = 44100;
    std::size_t _frames = 0;
    std::size_t _dataOffset = 0;
    bool _streamed = false;
    unsigned _buffer = 0;
    Ref<AudioDevice> _device;
};

}  // namespace engine
