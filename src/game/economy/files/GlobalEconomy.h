#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/files/EconomyFile.h"
#include "game/progression/cards/CardEconomyData.h"
#include "game/progression/passes/AdoptionPassData.h"
#include "game/shop/managers/ManagerOfferBonusData.h"

namespace Tessarn {

/// The game-wide economy file: named constants, card chests, cards, manager bonuses and passes.
struct GlobalEconomy : EconomyFile {
    using Super = EconomyFile;

    std::vector<GameConstantEconomy> GameConstants;
    std::vector<CardChestData> CardChests;
    std::vector<CardGlobalEconomyData> Cards;
    std::vector<ManagerOfferBonusData> ManagerBonuses;
    std::vector<AdoptionPassData> AdoptionPassesList;

    /// The constant's text; none when the key is absent.
    std::optional<std::string> GetGameConstantValue(std::string_view key) const;
    /// The card types of `Cards`, each once, in first-occurrence order.
    std::vector<CardType> GetCardTypes() const;
    /// The first card record of the type, or none.
    const CardGlobalEconomyData* GetCardUpgrades(CardType type) const;
    std::vector<const AdoptionPassData*> AdoptionPassesByType(PassStartConditionType type) const;
    /// Designer check of the card table: logs an error for every fault, changes nothing.
    /// Returns the number of faults.
    int SanityCheck() const;

    static void Describe(engine::ClassBuilder<GlobalEconomy>& c);
};

}  // namespace Tessarn
