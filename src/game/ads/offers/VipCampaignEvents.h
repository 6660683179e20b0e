#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// Watched videos added VIP campaign time (service bus).
struct EventVipCampaignGained : EventBase {
    float CurrentTimeLeft = 0;
};

}  // namespace Tessarn
