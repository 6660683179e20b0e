#pragma once
#include <cstdint>

#include <tsl/ordered_map.h>

#include "game/economy/CurrencyType.h"
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The card chests: drawing and opening them.
class CardChestService : public Service {
public:
    /// Opens `amount` chests of the first record of that rarity; `currencies` are the summed
    /// currency entries of the same reward, shown beside the chest's contents.
    void OpenChestByRarity(RarityType rarity, const tsl::ordered_map<CurrencyType, std::int32_t>& currencies,
                           std::int32_t amount) {
        (void)rarity, (void)currencies, (void)amount;  // UNBUILT: the chests and their draw
    }
};

}  // namespace Tessarn
