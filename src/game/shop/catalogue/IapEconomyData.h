#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardArray.h"
#include "game/progress/ProgressEnums.h"

namespace Tessarn {

/// How an offer is shown.
ENGINE_ENUM(BundleType, std::int32_t, Regular = 0, TimeLimited = 1, Gem = 2, Manager = 3, OneTime = 4,
            TripleRewardsCard = 5, CustomView = 6, TimeLimitedNoForced = 7)

/// When an offer opens. Each kind reads its text parameter for itself.
ENGINE_ENUM(OpenСonditionType, std::int32_t, Nope = 0, MoreTime = 1, LessTime = 2, Progress = 3, Payer = 4, Delay = 5,
            ExpiredBundleID = 6, PurchasedIap = 7, ManagerBought = 8, TriggerChest = 9, OpenNewLocation = 10,
            GemBoughtCount = 11, FirstEventLocationEnter = 12, PurchasedService = 13, BundleGroupViewId = 14,
            BundleGroupPriority = 15)

/// When an open offer closes.
ENGINE_ENUM(CloseСonditionType, std::int32_t, Nope = 0, Time = 1, BundlePurchaseCount = 2, PurchasedIap = 3,
            ManagerBought = 4, EventPurchasedIap = 5, PurchasedService = 6)

// The designer data spells "Condition" in these names with a Cyrillic first letter; the names
// here keep that spelling so the file's keys and the code read the same.
struct OpenСondition {
    Tessarn::OpenСonditionType OpenСonditionType = OpenСonditionType::Nope;
    std::string СonditionParam;

    static void Describe(engine::ClassBuilder<OpenСondition>& c) {
        c.Field<&OpenСondition::OpenСonditionType>("OpenСonditionType")
            .Field<&OpenСondition::СonditionParam>("СonditionParam");
    }
};

struct CloseCondition {
    Tessarn::CloseСonditionType CloseСonditionType = CloseСonditionType::Nope;
    std::string СonditionParam;

    static void Describe(engine::ClassBuilder<CloseCondition>& c) {
        c.Field<&CloseCondition::CloseСonditionType>("CloseСonditionType")
            .Field<&CloseCondition::СonditionParam>("СonditionParam");
    }
};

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
    std::vector<OpenСondition> OpenСonditions;
    std::vector<CloseCondition> CloseСonditions;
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
            .Field<&IapEconomyData::OpenСonditions>("OpenСonditions")
            .Field<&IapEconomyData::CloseСonditions>("CloseСonditions")
            .Field<&IapEconomyData::Reward>("Reward")
            .Field<&IapEconomyData::Price>("Price")
            .Field<&IapEconomyData::PromotionText>("PromotionText")
            .Field<&IapEconomyData::LocationType>("LocationType");
    }
};

}  // namespace Tessarn
