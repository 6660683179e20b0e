/*
 * Builds an echo tail one sample at a time: the input feeds all the combs at once, their average
 * then passes through the diffusers one after another. Each line is a ring buffer whose length is
 * its delay.
 */
#include "sound/Reverb.h"

#include <cmath>

namespace sound {
namespace {
// Lengths in milliseconds, chosen without common factors so the echoes don't pile up into a tone.
constexpr float kCombMs[] = {29.7f, 33.3f, 37.1f, 41.1f, 43.7f, 47.9f};
constexpr float kDiffuserMs[] = {5.0f, 1.7f};
constexpr float kSpreadMs = 0.53f;
}  // namespace

// For a size from 0 to 1 the feedback runs from 0.7 to 0.96, below 1, so the tail dies away.
Reverb::Reverb(float size, float damping, int sampleRate, int channel)
    : _feedback(0.7f + 0.26f * size), _damping(damping * 0.6f) {
    float scale = 0.8f + 0.8f * size;
    for (float ms : kCombMs) {
        // At size 0.5 and 44100 Hz the first comb is 29.7 * 1.2 = 35.64 ms, or 1571 samples;
        // channel 1 adds 0.53 ms and gets 1595.
        auto n = static_cast<std::size_t>((ms * scale + kSpreadMs * channel) * sampleRate / 1000);
        _combs.push_back(Line{std::vector<float>(n, 0.f)});
    }
    for (float ms : kDiffuserMs) {
        auto n = static_cast<std::size_t>((ms + kSpreadMs * channel) * sampleRate / 1000);
        _diffusers.push_back(Line{std::vector<float>(n, 0.f)});
    }
}

float Reverb::Process(float in) {
    float sum = 0;
    for (Line& comb : _combs) {
        // Read before it is overwritten: this slot holds what went in one full buffer ago.
        float out = comb.Buffer[comb.Pos];
        // Averaging with the previous value dulls the echo a little more on each pass.
        comb.Memory = out * (1 - _damping) + comb.Memory * _damping;
        comb.Buffer[comb.Pos] = in + comb.Memory * _feedback;
        comb.Pos = (comb.Pos + 1) % comb.Buffer.size();
        sum += out;
    }
    float s = sum / static_cast<float>(_combs.size());
    for (Line& d : _diffusers) {
        float delayed = d.Buffer[d.Pos];
        float out = -0.5f * s + delayed;
        d.Buffer[d.Pos] = s + 0.5f * delayed;
        d.Pos = (d.Pos + 1) % d.Buffer.size();
        s = out;
    }
    return s;
}

}  // namespace sound
