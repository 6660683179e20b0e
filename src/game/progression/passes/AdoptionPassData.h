/*
 * Holds the settings of an adoption pass and its milestones as plain data. AdoptionPassData
 * carries its PassMilestone entries in a vector, and each of the two structs names its own fields
 * for reflection in Describe. Nothing here checks the values; numbers start at 0 and the milestone
 * list starts empty.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"

namespace Tessarn {

// The numbers are given explicitly, so changing the order of the names leaves their values alone;
// a new condition needs a number not yet taken.
ENGINE_ENUM(PassStartConditionType, std::int32_t, AdoptedPetsCount = 0, DaysPlayed = 1, DateTime = 2)

/// A goal of the adoption pass: adoptions since the pass started, and what reaching it pays.
struct PassMilestone {
    std::int32_t MilestoneId = 0;
    std::int32_t MilestoneGoal = 0;
    RewardArray Rewards;
    static void Describe(engine::ClassBuilder<PassMilestone>& c) {
        c.Field<&PassMilestone::MilestoneId>("MilestoneId")
            .Field<&PassMilestone::MilestoneGoal>("MilestoneGoal")
            .Field<&PassMilestone::Rewards>("Rewards");
    }
};

/// One adoption pass of the global economy file.
struct AdoptionPassData {
    std::int32_t PassId = 0;
    PassStartConditionType StartConditionType = PassStartConditionType::AdoptedPetsCount;
    std::int32_t StartConditionValue = 0;
    std::int32_t PassDuration = 0;
    std::int32_t PassDiscountValue = 0;
    std::vector<PassMilestone> Milestones;

    static void Describe(engine::ClassBuilder<AdoptionPassData>& c) {
        // A field added to the struct also needs a line here, or reflection won't see it.
        c.Field<&AdoptionPassData::PassId>("PassId")
            .Field<&AdoptionPassData::StartConditionType>("StartConditionType")
            .Field<&AdoptionPassData::StartConditionValue>("StartConditionValue")
            .Field<&AdoptionPassData::PassDuration>("PassDuration")
            .Field<&AdoptionPassData::PassDiscountValue>("PassDiscountValue")
            .Field<&AdoptionPassData::Milestones>("Milestones");
    }
};

}  // namespace Tessarn
