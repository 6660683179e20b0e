#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// Watched videos added VIP campaign time (service bus).
struct EventVipCampaignGained : EventBase {
    float CurrentTimeLeft = 0;
};

/// The player asks to watch a video for VIP campaign time (view bus).
struct EventRequestVipCampaignOffer : EventBase {};

/// The player declined the VIP campaign offer in its window (view bus).
struct EventRequestVipCampaignRefuse : EventBase {};

}  // namespace Tessarn
