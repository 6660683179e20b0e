#pragma once
#include <cstdint>

namespace platform {

/// A small permuted congruential generator (32-bit output, 64-bit state). Written out here so that
/// a seed gives the same numbers on every machine and library version.
class Pcg32 {
public:
    explicit Pcg32(std::uint64_t seed) {
        // Spread the seed with splitmix64 so that nearby seeds start far apart.
        std::uint64_t mix = seed;
        _state = SplitMix(mix);
        _increment = SplitMix(mix) | 1u;
        Next();
    }

    std::uint32_t Next() {
        std::uint64_t old = _state;
        _state = old * 6364136223846793005ull + _increment;
        auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }

private:
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27u)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31u);
    }

    std::uint64_t _state = 0;
    std::uint64_t _increment = 1;
};

}  // namespace platform
