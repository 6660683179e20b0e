#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The notification dots of the interface.
ENGINE_ENUM(UINotificationType, std::int32_t, NewDailyGems = 0, NewDailyChest = 1, New14dStampReward = 2,
            LandmarkUnlocked = 3, LandmarkComplete = 4, PetCardUnlocked = 5, NextLocationAvailable = 6,
            LandmarkAnotherLocation = 7, NewInventoryItem = 8, EventLocationRewardAvailable = 9,
            PiggyBankReadyForPurchase = 10, CollectibleChallengeRewardAvailable = 11, Prestige = 12,
            InndependenceRewardAvailable = 13, MergeFeatureUnlocked = 14, MergeOrderReadyToComplete = 15)

}  // namespace Tessarn
