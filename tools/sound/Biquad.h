/*
 * Turns a filter type, corner and Q into coefficients in Set, and runs samples through them one at
 * a time in Process. Set leaves the two remembered values alone, so it can be called between
 * samples of a running sound.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/SoundRecipe.h"

namespace sound {

/// A two-pole filter (low, high or band pass) whose corner can move while it runs.
class Biquad {
public:
    void Set(FilterType type, float cutoff, float q, float sampleRate) {
        // The corner stays below half the sample rate, where the formulas hold: at 44100 Hz the
        // top is 19845 Hz.
        float f = std::clamp(cutoff, 10.f, sampleRate * 0.45f);
        float w = 2 * std::numbers::pi_v<float> * f / sampleRate;
        float c = std::cos(w), alpha = std::sin(w) / (2 * std::max(q, 0.05f));
        float a0 = 1 + alpha;
        switch (type) {
            case FilterType::Lowpass: _b0 = (1 - c) / 2, _b1 = 1 - c, _b2 = (1 - c) / 2; break;
            case FilterType::Highpass: _b0 = (1 + c) / 2, _b1 = -(1 + c), _b2 = (1 + c) / 2; break;
            case FilterType::Bandpass: _b0 = alpha, _b1 = 0, _b2 = -alpha; break;
            // The upper coefficients equal the lower ones, so they cancel and the input passes
            // unchanged.
            case FilterType::None: _b0 = a0, _b1 = -2 * c, _b2 = 1 - alpha; break;
        }
        _b0 /= a0, _b1 /= a0, _b2 /= a0;
        _a1 = -2 * c / a0;
        _a2 = (1 - alpha) / a0;
    }
    float Process(float x) {
        float y = _b0 * x + _z1;
        // _z1 needs the old _z2, so it must be updated first.
        _z1 = _b1 * x - _a1 * y + _z2;
        _z2 = _b2 * x - _a2 * y;
        return y;
    }

private:
    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _z1 = 0, _z2 = 0;
};

}  // namespace sound
