#pragma once
#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"
#include <string>

#include "game/progression/cards/CardBonusType.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

/// The card bonuses changed (service bus).
struct EventCardBonusUpdated : EventBase {};

/// A game service of a feature still to be built; the locator already makes and ticks it.
class CardBonusService : public Service {
public:
    /// The sum of the current card bonuses of the type; 0 when no card contributes to it.
    float GetBonusForBonusType(CardBonusType type) const { (void)type; return 0; }  // UNBUILT
    /// The card income bonus of one upgrade when `statType` is Income, else 0.
    float GetBuildingUpgradeStatBonus(const std::string& upgradeId, BuildingStatType statType) const {
        (void)upgradeId, (void)statType;
        return 0;  // UNBUILT: the cards
    }
};

}  // namespace Tessarn
