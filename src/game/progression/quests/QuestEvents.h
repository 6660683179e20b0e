#pragma once
#include <string>

#include "game/economy/rewards/RewardArray.h"
#include "game/framework/events/EventBase.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

/// Every quest of the loaded location is done (service bus).
struct EventAllLocationQuestsDone : EventBase {};

/// A quest was claimed and its reward granted (service bus).
struct EventQuestTaskClaim : EventBase {
    std::string QuestID;
    Tessarn::RewardArray RewardArray;
};

/// The player claims a quest's reward (view bus).
struct EventRequestClaimQuestReward : EventBase {
    std::string QuestID;
};

/// The player asks where a quest can be advanced (view bus).
struct EventRequestRedirectToQuestTask : EventBase {
    std::string QuestID;
};

/// The player opens a quest's info window (view bus).
struct EventRequestShowQuestInfoPopup : EventBase {
    std::string QuestId;
};

}  // namespace Tessarn
