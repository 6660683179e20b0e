#pragma once
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A screen asks for a fresh rewarded-video availability report (view bus).
struct EventRequestRewardedVideoRefresh : EventBase {};

/// A rewarded video ended (service bus), for every result a controller reports.
struct EventRewardedVideoAdsResult : EventBase {
    std::string Placement;
    bool Success = false;
    std::string Message;
};

}  // namespace Tessarn
