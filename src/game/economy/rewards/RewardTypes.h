#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tessarn {

/// The kinds of reward entry; the gaps name no kind.
ENGINE_ENUM(RewardType, std::int32_t, Currency = 0, CardChest = 2, Card = 3, SoftCurrencyInH = 4, Manager = 5,
            Building = 7, Upgrade = 8, UpgradeAllGemObjects = 9, PiggyBank = 13, Token = 14, AdoptionPass = 15)

/// Rarity of cards and chests; ordering by rarity compares these numbers.
ENGINE_ENUM(RarityType, std::int32_t, Common = 0, Rare = 1, Epic = 2, Legendary = 3, Halloween = 101, Egg = 102,
            NewYear = 103, Valentine = 104, Visitor = 105, StPatricks = 106, InndependenceCardsChest = 107)

/// Token counters held as inventory items.
ENGINE_ENUM(TokenType, std::int32_t, Eagle = 0, Piastres = 1, PillRed = 2, PillGreen = 3, PillBlue = 4)

}  // namespace Tessarn
