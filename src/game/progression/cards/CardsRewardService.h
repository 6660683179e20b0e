#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventCardChestClaim;

/// Shows what opened chests and card rewards gave.
class CardsRewardService : public Service {
public:
    /// Shows the chest reward window for the claim.
    void OnPetChestClaimed(const EventCardChestClaim& claim) { (void)claim; }  // UNBUILT: the chest reward window
};

}  // namespace Tessarn
