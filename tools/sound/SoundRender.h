#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sound/SoundRecipe.h"

namespace sound {

/// Rendered samples, interleaved by channel, in -1..1.
struct SampleBuffer {
    int Channels = 1;
    int SampleRate = 44100;
    std::vector<float> Samples;
    std::size_t Frames() const { return Channels > 0 ? Samples.size() / static_cast<std::size_t>(Channels) : 0; }
};

/// Plays a recipe into samples: every note on its envelope, layers mixed, echoes added, a loop's
/// end joined to its start, and the whole normalised to the recipe's peak.
SampleBuffer Render(const Recipe& recipe);

/// 16-bit samples, rounded and kept below full scale.
std::vector<std::int16_t> ToPcm16(const SampleBuffer& buffer);

/// Writes 16-bit PCM WAV; false with `error` set when the file can't be written.
bool WriteWav(const std::string& path, int channels, int sampleRate, const std::vector<std::int16_t>& samples,
              std::string& error);

}  // namespace sound
