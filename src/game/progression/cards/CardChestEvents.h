#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/events/EventBase.h"
#include "game/presentation/localization/LocalizationPair.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// Where an opened chest came from; told for the record only.
ENGINE_ENUM(ChestOpeningSource, std::int32_t, Paid = 0, Free = 1, Quest = 2)

/// The shards of one card handed out by a chest or a card reward.
struct CardShardPackEconomy {
    Tessarn::CardType CardType = CardType::None;
    Tessarn::RarityType RarityType = RarityType::Common;
    std::int32_t ShardsCount = 0;
    static void Describe(engine::ClassBuilder<CardShardPackEconomy>& c) {
        c.Field<&CardShardPackEconomy::CardType>("CardType")
            .Field<&CardShardPackEconomy::RarityType>("RarityType")
            .Field<&CardShardPackEconomy::ShardsCount>("ShardsCount");
    }
    bool operator==(const CardShardPackEconomy&) const = default;
};

/// Chests were opened, or a card reward was granted: the packs are to be given to the cards, the
/// volunteer currency to the wallet (service bus).
struct EventCardChestClaim : EventBase {
    std::vector<CardShardPackEconomy> ShardPacks;
    LocalizationPair ChestTitle;
    Tessarn::RarityType ChestRarity = RarityType::Common;
    std::int32_t VolunteerCurrency = 0;
    std::optional<tsl::ordered_map<CurrencyType, std::int32_t>> AdditionalCurrencies;
};

/// A chest was bought with gems (service bus); the free daily chest is not.
struct EventCardChestBought : EventBase {
    RarityType ChestRarity = RarityType::Common;
};

/// The player asks to buy, or claim for free, the chest with this store id (view bus).
struct EventRequestPurchaseCardChestItem : EventBase {
    std::string ItemId;
};

}  // namespace Tessarn
