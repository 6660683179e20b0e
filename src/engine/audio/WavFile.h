#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// 16-bit PCM samples from a WAV file, interleaved by channel.
struct WavData {
    int Channels = 1;
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;
    /// Where the samples start in the file, for reading them again in pieces.
    std::size_t DataOffset = 0;
    std::size_t Frames() const { return Samples.size() / static_cast<std::size_t>(Channels); }
    double Seconds() const { return static_cast<double>(Frames()) / SampleRate; }
};

/// Reads a mono or stereo 16-bit PCM WAV. A missing, damaged or differently encoded file logs one
/// error naming the file and the problem, and gives none.
std::optional<WavData> ReadWav(const std::string& path);
std::optional<WavData> ParseWav(std::span<const std::uint8_t> bytes, const std::string& name);

}  // namespace engine
