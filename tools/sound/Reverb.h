#pragma once
#include <vector>

namespace sound {

/// A small room: damped feedback echoes in parallel, then diffusers in series. Each channel gets
/// slightly different lengths so stereo sounds wide.
class Reverb {
public:
    Reverb(float size, float damping, int sampleRate, int channel);
    float Process(float in);

private:
    struct Line {
        std::vector<float> Buffer;
        std::size_t Pos = 0;
        float Memory = 0;
    };
    std::vector<Line> _combs;
    std::vector<Line> _diffusers;
    float _feedback;
    float _damping;
};

}  // namespace sound
