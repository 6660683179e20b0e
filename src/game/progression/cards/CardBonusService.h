#pragma once
#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"
#include "game/progression/cards/CardBonusType.h"

namespace Tessarn {

/// The card bonuses changed (service bus).
struct EventCardBonusUpdated : EventBase {};

/// A game service of a feature still to be built; the locator already makes and ticks it.
class CardBonusService : public Service {
public:
    /// The sum of the current card bonuses of the type; 0 when no card contributes to it.
    float GetBonusForBonusType(CardBonusType type) const { (void)type; return 0; }  // UNBUILT
};

}  // namespace Tessarn
