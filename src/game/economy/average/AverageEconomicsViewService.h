#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Turns the average economics into the per-day figures the interface shows.
class AverageEconomicsViewService : public Service {
public:
    // UNBUILT
};

}  // namespace Tessarn
