#pragma once
#include <cstdint>

#include "platform/SeededRandom.h"

namespace platform::simulated {

/// The simulated device's random source: the same generator as the desktop's, seeded from the
/// options so that a run can be repeated exactly.
class SimRandom final : public SeededRandom {
public:
    using SeededRandom::SeededRandom;
};

}  // namespace platform::simulated
