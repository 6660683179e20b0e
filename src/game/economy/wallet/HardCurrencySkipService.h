#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventProgressLoaded;

/// Prices a remaining waiting time in gems, from three constants of the global economy file.
class HardCurrencySkipService : public Service {
public:
    void Init() override;

    /// The whole number of gems that finishes `timeToSkip` seconds at once: Base + minutes^Power
    /// x Multiplier, rounded up. A negative or unreadable time counts as 0.
    std::int32_t GetSkipCost(float timeToSkip) const;

private:
    void OnProgressLoaded(const EventProgressLoaded& loaded);

    float _timeSkipPower = 0;
    float _timeSkipBase = 0;
    float _timeSkipMultiplier = 0;
};

}  // namespace Tessarn
