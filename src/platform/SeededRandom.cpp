#include "platform/SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace platform {

SeededRandom::SeededRandom(std::uint64_t seed) : _generator(seed) {}

std::int32_t SeededRandom::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) return min;

    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejecting the few lowest draws keeps every value equally likely.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t draw = _generator.Next();
    while (draw < threshold) draw = _generator.Next();
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + draw % span);
}

float SeededRandom::Value() {
    // 24 bits convert to float exactly, so both 0 and 1 are reachable and nothing rounds past 1.
    return static_cast<float>(_generator.Next() >> 8u) / 16777215.0f;
}

float SeededRandom::Range(float min, float max) {
    if (!(max >= min)) return min;

    float t = Value();
    // Weighting both ends avoids max - min overflowing for huge ranges; the clamp absorbs rounding.
    float value = min * (1.0f - t) + max * t;
    if (std::isnan(value)) return min;  // infinite ends
    return std::clamp(value, min, max);
}

}  // namespace platform
