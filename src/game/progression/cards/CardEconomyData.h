#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/values/EventVariable.h"
#include "game/progress/ProgressEnums.h"
#include "game/progression/cards/CardBonusType.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// One level row of a volunteer card in the global economy file.
struct CardEconomyData {
    std::int32_t Level = 0;
    std::int32_t Cards = 0;
    std::int32_t UpgradePrice = 0;
    CurrencyType UpgradeCurrency = CurrencyType::Soft;
    float UnlockSpeed = 0;
    float MoveSpeed = 0;
    std::string BioRecord;
    CardBonusType BonusType = CardBonusType::None;
    float BonusValue = 0;
    std::vector<std::string> AffectedUpgradeIds;

    static void Describe(engine::ClassBuilder<CardEconomyData>& c) {
        c.Field<&CardEconomyData::Level>("Level")
            .Field<&CardEconomyData::Cards>("Cards")
            .Field<&CardEconomyData::UpgradePrice>("UpgradePrice")
            .Field<&CardEconomyData::UpgradeCurrency>("UpgradeCurrency")
            .Field<&CardEconomyData::UnlockSpeed>("UnlockSpeed")
            .Field<&CardEconomyData::MoveSpeed>("MoveSpeed")
            .Field<&CardEconomyData::BioRecord>("BioRecord")
            .Field<&CardEconomyData::BonusType>("BonusType")
            .Field<&CardEconomyData::BonusValue>("BonusValue")
            .Field<&CardEconomyData::AffectedUpgradeIds>("AffectedUpgradeIds");
    }
};

/// A volunteer card with its level table.
struct CardGlobalEconomyData {
    Tessarn::CardType CardType = CardType::None;
    std::string LocationLock;
    std::vector<CardEconomyData> Levels;
    /// Which chest slots can draw the card.
    Tessarn::RarityType RarityType = RarityType::Common;
    /// The kind of use-place the card's volunteer serves.
    InteractableObjectActionType InteractableType = InteractableObjectActionType::Generic;

    static void Describe(engine::ClassBuilder<CardGlobalEconomyData>& c) {
        c.Field<&CardGlobalEconomyData::CardType>("CardType")
            .Field<&CardGlobalEconomyData::InteractableType>("InteractableType")
            .Field<&CardGlobalEconomyData::RarityType>("RarityType")
            .Field<&CardGlobalEconomyData::LocationLock>("LocationLock")
            .Field<&CardGlobalEconomyData::Levels>("Levels");
    }
};

/// A weight or factor for one rarity.
struct ChestRarityChanceData {
    Tessarn::RarityType RarityType = RarityType::Common;
    float Value = 0;
    static void Describe(engine::ClassBuilder<ChestRarityChanceData>& c) {
        c.Field<&ChestRarityChanceData::RarityType>("RarityType").Field<&ChestRarityChanceData::Value>("Value");
    }
};

/// One slot of a chest: the rarity weights of the card drawn for it.
struct CardChanceData {
    std::vector<ChestRarityChanceData> CardsChance;
    static void Describe(engine::ClassBuilder<CardChanceData>& c) {
        c.Field<&CardChanceData::CardsChance>("CardsChance");
    }
};

/// A card chest on sale for gems.
struct CardChestData {
    std::int32_t Price = 0;
    std::string StoreId;
    Tessarn::RarityType RarityType = RarityType::Common;
    std::int32_t TotalShards = 0;
    std::int32_t TotalVolunteerCurrency = 0;
    std::vector<ChestRarityChanceData> CardsAmountK;
    std::vector<CardChanceData> Cards;

    // Set when the chests are loaded, never read from the file.
    /// The shop icon whose id is the store id; empty when there is none.
    std::string Icon;
    /// The free daily offer is open (only ever for the first chest).
    engine::Shared<EventVariable<bool>> IsFree = engine::MakeShared<EventVariable<bool>>(false);

    /// "<StoreId>_name" in the interface sheet.
    std::string TitleKey() const { return StoreId + "_name"; }

    static void Describe(engine::ClassBuilder<CardChestData>& c) {
        c.Field<&CardChestData::Price>("Price")
            .Field<&CardChestData::StoreId>("StoreId")
            .Field<&CardChestData::RarityType>("RarityType")
            .Field<&CardChestData::TotalShards>("TotalShards")
            .Field<&CardChestData::TotalVolunteerCurrency>("TotalVolunteerCurrency")
            .Field<&CardChestData::CardsAmountK>("CardsAmountK")
            .Field<&CardChestData::Cards>("Cards");
    }
};

}  // namespace Tessarn
