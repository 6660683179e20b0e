#pragma once
#include <string>

#include "game/economy/rewards/RewardArray.h"

namespace Tessarn {

/// One real-money item of the shop economy file; the store id is its key everywhere in the game.
struct IapEconomyData {
    std::string StoreId;
    /// The item's own attribution token; may be blank.
    std::string AdjustId;
    /// What a purchase grants.
    RewardArray Reward;
    /// US dollars, shown until the store's price text is known.
    float Price = 0;
};

}  // namespace Tessarn
