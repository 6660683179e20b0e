#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// 16-bit PCM samples from a WAV file, interleaved by channel. A clip left to be played from its
/// file has its shape and place alone, and no samples.
struct WavData {
    int Channels = 1;
    int SampleRate = 44100;
    std::size_t FrameCount = 0;
    std::vector<std::int16_t> Samples;
    /// Where the samples start in the file, for reading them again in pieces.
    std::size_t DataOffset = 0;
    std::size_t Frames() const { return FrameCount; }
    double Seconds() const { return static_cast<double>(FrameCount) / SampleRate; }
};

/// Reads a mono or stereo 16-bit PCM WAV. The samples of a clip longer than `loadSecondsAtMost` stay
/// in the file: only its header is read. A missing, damaged or differently encoded file logs one
/// error naming the file and the problem, and gives none.
std::optional<WavData> ReadWav(const std::string& path,
                               double loadSecondsAtMost = std::numeric_limits<double>::infinity());
std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace engine
