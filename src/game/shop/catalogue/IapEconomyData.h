#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// How an offer is shown.
ENGINE_ENUM(BundleType, std::int32_t, Regular = 0, TimeLimited = 1, Gem = 2, Manager = 3, OneTime = 4,
            TripleRewardsCard = 5, CustomView = 6, TimeLimitedNoForced = 7)

/// One real-money item of the shop economy file; the store id is its key everywhere in the game.
struct IapEconomyData {
    std::int32_t Id = 0;
    std::string StoreId;
    /// The item's own attribution token; may be blank.
    std::string AdjustId;
    /// An inactive entry never opens as an offer.
    bool IsActive = true;
    /// Can be bought again; one that is not is bought once.
    bool IsConsumable = true;
    Tessarn::BundleType BundleType = BundleType::Regular;
    /// What a purchase grants.
    RewardArray Reward;
    /// US dollars, shown until the store's price text is known.
    float Price = 0;
    /// Key of the promotion badge's text (sheet Shop); empty for none.
    std::string PromotionText;
    Tessarn::LocationType LocationType = LocationType::Regular;

    static void Describe(engine::ClassBuilder<IapEconomyData>& c) {
        c.Field<&IapEconomyData::Id>("Id")
            .Field<&IapEconomyData::StoreId>("StoreId")
            .Field<&IapEconomyData::AdjustId>("AdjustId")
            .Field<&IapEconomyData::IsActive>("IsActive")
            .Field<&IapEconomyData::IsConsumable>("IsConsumable")
            .Field<&IapEconomyData::BundleType>("BundleType")
            .Field<&IapEconomyData::Reward>("Reward")
            .Field<&IapEconomyData::Price>("Price")
            .Field<&IapEconomyData::PromotionText>("PromotionText")
            .Field<&IapEconomyData::LocationType>("LocationType");
    }
};

}  // namespace Tessarn
