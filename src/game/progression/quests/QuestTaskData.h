#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"

namespace Tessarn {

/// A quest of a location's quest book and what completing it pays.
struct QuestTaskData {
    std::string Id;
    RewardArray Reward;
    std::string QuestID;
    /// The story scene shown after the claim; empty or blank for none.
    std::string DialogueID;

    static void Describe(engine::ClassBuilder<QuestTaskData>& c) {
        c.Field<&QuestTaskData::Id>("Id")
            .Field<&QuestTaskData::Reward>("Reward")
            .Field<&QuestTaskData::QuestID>("QuestID")
            .Field<&QuestTaskData::DialogueID>("DialogueID");
    }
};

}  // namespace Tessarn
