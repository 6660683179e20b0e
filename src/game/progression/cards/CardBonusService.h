#pragma once
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progression/cards/CardBonusEvents.h"
#include "game/progression/cards/CardBonusType.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

class CardBonus;

/// The card bonuses of every card summed per bonus type and per building-upgrade id.
class CardBonusService : public Service {
public:
    /// The sum of the current card bonuses of the type; 0 when no card contributes to it.
    float GetBonusForBonusType(CardBonusType type) const;
    /// The card bonus of one building upgrade on its income stat; 0 for any other stat.
    float GetBuildingUpgradeStatBonus(const std::string& upgradeId, BuildingStatType statType) const;
    /// Replaces the previous bonus of the bonus's card by this one, then announces the change.
    void SetNewBonus(const engine::Shared<CardBonus>& bonus);
    /// Empties the sums.
    void ResetAllBonuses();

private:
    std::unordered_map<CardBonusType, float> _bonuses;
    std::unordered_map<std::string, float> _buildingUpgradesIncomeBonuses;
};

}  // namespace Tessarn
