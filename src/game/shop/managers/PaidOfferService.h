#pragma once
#include "game/framework/services/Service.h"
#include "game/progress/ProgressEnums.h"
#include "game/shop/managers/ManagerOfferBonusData.h"

namespace Tessarn {

/// The paid manager offers the player owns and the bonuses they give.
class PaidOfferService : public Service {
public:
    /// The summed bonus of the owned offers of that bonus type; 0 while none is owned.
    float GetManagerSumBonus(ManagerOfferBonusType type) const {
        (void)type;
        return 0;  // UNBUILT: the owned offers
    }
    bool IsManagerBought(ManagerOfferType offer) const {
        (void)offer;
        return false;  // UNBUILT: the owned offers
    }
    /// Whether the shop sells that offer now (its card is shown only then).
    bool IsManagerOnSale(ManagerOfferType offer) const {
        (void)offer;
        return false;  // UNBUILT: the shop's catalogue
    }
};

}  // namespace Tessarn
