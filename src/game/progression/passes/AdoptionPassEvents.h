#pragma once
#include <cstdint>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// The HUD's pass button was tapped (view bus).
struct EventPassRequestOpenPassWindow : EventBase {};
/// The pass window's buy button was tapped (view bus).
struct EventPassAskIapPurchase : EventBase {};
/// A milestone's claim button was tapped on a bought pass (view bus).
struct EventPassAskClaimReward : EventBase {
    std::int32_t MilestoneId = 0;
};
/// A milestone was paid (service bus).
struct EventPassRewardClaimed : EventBase {
    std::int32_t MilestoneId = 0;
};
/// The pass was bought (service bus).
struct EventPassIapPurchased : EventBase {};
/// A pass started, or a running pass was loaded (service bus).
struct EventStartOfferingAdoptionPass : EventBase {};
/// The running pass ended (service bus).
struct EventStopOfferingAdoptionPass : EventBase {};

}  // namespace Tessarn
