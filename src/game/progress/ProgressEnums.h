#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// Claim state of a free shop item or a quest reward.
ENGINE_ENUM(RewardItemState, std::int32_t, NotClaimed = 0, CanClaim = 1, IsClaimed = 2)

/// Where a location stands in the location list.
ENGINE_ENUM(LocationState, std::int32_t, Current = 0, CompletedAndLocked = 1, AvailableForPurchase = 2,
            AvailableToVisit = 3, Locked = 4, ComingSoon = 5)

ENGINE_ENUM(LocationType, std::int32_t, Regular = 0)

/// The paid manager offers a player can own.
ENGINE_ENUM(ManagerOfferType, std::int32_t, AdsOff = 1, SafeExpander_1 = 2, SafeExpander_2 = 3, SafeExpander_3 = 4,
            IncomeBooster_1 = 5, IncomeBooster_2 = 6, IncomeBooster_3 = 7, ExtraConstruction = 8, ExtraResearch = 9)

/// Volunteer cards.
ENGINE_ENUM(CardType, std::int32_t, None = 0, Bedroom_volunteer_1 = 1, Hall_volunteer_1 = 2, Playground_volunteer_1 = 3,
            WC_volunteer_1 = 4, Canteen_volunteer_1 = 5, Bedroom_volunteer_2 = 6, Playground_volunteer_2 = 7,
            WC_volunteer_2 = 8, Canteen_volunteer_2 = 9)

/// The needs a pet works through on each level.
ENGINE_ENUM(PetTaskType, std::int32_t, Food = 0, Sleep = 1, Play = 2, Toilet = 3, Groom = 4, PillRed = 11,
            PillGreen = 12, PillBlue = 13)

}  // namespace Tessarn
