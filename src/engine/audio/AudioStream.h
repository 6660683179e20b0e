#pragma once
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// A long clip played in pieces: a few short buffers queued on one source and refilled from the
/// file as they are played, so a minute of music costs a second of memory. A looping stream wraps
/// to the start; the loops are rendered to join seamlessly.
class AudioStream {
public:
    static constexpr int kBuffers = 4;
    static constexpr double kPieceSeconds = 0.25;

    AudioStream(const AudioClip& clip, bool loop);
    /// Deletes the buffers; the source must have let go of them first.
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Fills and queues every buffer on `source`. False when nothing could be read.
    bool Start(unsigned source);
    /// Refills the buffers the source has played and restarts a source that ran dry.
    void Pump(unsigned source);
    /// Every sample was read and played (never for a loop).
    bool Finished(unsigned source) const;

private:
    /// Reads the next piece into `buffer`; false at the end of a clip that doesn't loop or on a read error.
    bool Fill(unsigned buffer);

    std::string _path;
    std::ifstream _file;
    std::size_t _dataOffset = 0;
    std::size_t _frames = 0;
    std::size_t _position = 0;  // the next frame to read
    int _channels = 1;
    int _sampleRate = 44100;
    bool _loop = false;
    bool _ended = false;
    std::array<unsigned, kBuffers> _buffers{};
    std::vector<std::int16_t> _piece;
};

}  // namespace engine
