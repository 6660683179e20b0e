#pragma once
#include <cstdint>

#include "platform/Pcg32.h"
#include "platform/Random.h"

namespace platform {

/// The random source of both devices: Pcg32 mapped onto ranges without std:: distributions, whose
/// results differ between library versions.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);

    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) override;
    float Value() override;
    float Range(float min, float max) override;

private:
    Pcg32 _generator;
};

}  // namespace platform
