#pragma once
#include <cstdint>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

// Records of offers and counters that no feature publishes or receives yet.

struct EventExtraCoinsClaimed : EventBase {
    std::int32_t SpawnPositionIndex = 0;
};

struct EventGlobalStarsChanged : EventBase {
    std::int32_t Stars = 0;
};

struct EventRequestCleanNumbersOffer : EventBase {
    bool Refused = false;
};

struct EventRequestRemoveNegativeProfit : EventBase {
    float Income = 0;
    float Spending = 0;
    float Result = 0;
};

struct EventRequestSkipNightOffer : EventBase {};

}  // namespace Tessarn
