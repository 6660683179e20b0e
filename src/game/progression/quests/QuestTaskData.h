#pragma once
#include <string>

#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"

namespace Tessarn {

/// A quest of a location's quest book and what completing it pays.
struct QuestTaskData {
    std::string Id;
    RewardArray Reward;

    static void Describe(engine::ClassBuilder<QuestTaskData>& c) {
        c.Field<&QuestTaskData::Id>("Id").Field<&QuestTaskData::Reward>("Reward");
    }
};

}  // namespace Tessarn
