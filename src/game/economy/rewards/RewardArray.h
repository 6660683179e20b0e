#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardEntities.h"

namespace Tessarn {

/// A reward bundle: one list per reward kind, under the short keys of the save format.
class RewardArray {
public:
    RewardArray() = default;
    /// A bundle holding a copy of one entry.
    explicit RewardArray(const RewardDataEntity& reward);

    /// Appends the entry to the list of its kind; a kind without a list is ignored. An entry whose
    /// class does not match its kind is a misuse (std::bad_cast).
    void AddedRewardEntity(engine::Shared<RewardDataEntity> reward);
    /// The entries in kind order; of the first four kinds only lists with a non-zero amount,
    /// of the others every non-empty list. The entries are shared with the lists.
    std::vector<engine::Shared<RewardDataEntity>> GetArray() const;
    /// A deep copy: every entry cloned.
    RewardArray Clone() const;

    static void Describe(engine::ClassBuilder<RewardArray>& c);

    std::vector<engine::Shared<CurrencyRewardEntity>> CurrencyRewards;
    std::vector<engine::Shared<CardChestRewardEntity>> CardChest;
    std::vector<engine::Shared<CardRewardEntity>> Card;
    std::vector<engine::Shared<SoftCurrencyInHRewardEntity>> SoftInHCurrency;
    std::vector<engine::Shared<ManagerRewardEntity>> ManagerRewards;
    std::vector<engine::Shared<UpgradeRewardEntity>> UpgradeRewards;
    std::vector<engine::Shared<BuildingRewardEntity>> BuildingRewards;
    std::vector<engine::Shared<UpgradeAllGemObjectsRewardEntity>> UpgradeAllGemObjectsRewards;
    std::vector<engine::Shared<PiggyBankRewardEntity>> PiggyBankRewards;
    std::vector<engine::Shared<TokenRewardEntity>> TokenRewards;
    std::vector<engine::Shared<AdoptionPassRewardEntity>> AdoptionPassRewards;
};

}  // namespace Tessarn
