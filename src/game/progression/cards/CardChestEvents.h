#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/events/EventBase.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// Shards of one volunteer card won from a chest or granted as a card reward.
struct CardShardPackEconomy {
    Tessarn::CardType CardType = CardType::None;
    /// The card's rarity as its record stores it.
    Tessarn::RarityType RarityType = RarityType::Common;
    std::int32_t ShardsCount = 0;
};

/// Opened chests (or a card reward) to be granted, on the service bus: the wallet adds the
/// volunteer currency, the cards take the shards and the chest window shows the result.
struct EventCardChestClaim : EventBase {
    std::vector<CardShardPackEconomy> ShardPacks;
    LocalizationPair ChestTitle;
    Tessarn::RarityType ChestRarity = RarityType::Common;
    std::int32_t VolunteerCurrency = 0;
    /// Currency entries of the same reward, shown beside the chest's contents, not granted by it.
    std::optional<tsl::ordered_map<CurrencyType, std::int32_t>> AdditionalCurrencies;
};

}  // namespace Tessarn
