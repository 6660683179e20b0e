#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// Prices a remaining waiting time in gems.
class HardCurrencySkipService : public Service {
public:
    /// The whole number of gems that finishes `timeToSkip` seconds at once.
    std::int32_t GetSkipCost(float timeToSkip) const {
        (void)timeToSkip;
        return 0;  // UNBUILT
    }

private:
    float _timeSkipPower = 0;
    float _timeSkipBase = 0;
    float _timeSkipMultiplier = 0;
};

}  // namespace Tessarn
