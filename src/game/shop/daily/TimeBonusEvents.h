#pragma once
#include <cstdint>
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A time-gated free bonus was claimed at `DailyBonusClaimUnixTime` (service bus).
struct EventTimeBonusClaimed : EventBase {
    std::string SaveTimeKey;
    std::int64_t DailyBonusClaimUnixTime = 0;
};

}  // namespace Tessarn
