#pragma once
#include <cstdint>

namespace platform {

/// The one pseudo-random source. A seeded one makes the same taps give the same game.
class Random {
public:
    virtual ~Random() = default;
    /// A whole number in [min, maxExclusive); min when the range is empty.
    virtual std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) = 0;
    /// A fraction in [0, 1], both ends included.
    virtual float Value() = 0;
    /// A fraction in [min, max], both ends included; min when max < min.
    virtual float Range(float min, float max) = 0;
};

}  // namespace platform
