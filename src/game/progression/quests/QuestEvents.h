#pragma once
#include <string>

#include "game/economy/rewards/RewardArray.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// Every quest of the loaded location is done (service bus).
struct EventAllLocationQuestsDone : EventBase {};

/// A quest was claimed and its reward granted (service bus).
struct EventQuestTaskClaim : EventBase {
    std::string QuestID;
    Tessarn::RewardArray RewardArray;
};

}  // namespace Tessarn
