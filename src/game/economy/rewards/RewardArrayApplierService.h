#pragma once
#include <cstdint>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/Ref.h"
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

class AverageEconomicsService;
class BuildingsSystem;
class CardChestService;
class CurrencySystem;
class InventoryService;
class PaidOfferService;
class ProgressStorageService;
class RewardDataEntity;
class TokenSystem;

/// The one place where reward entries become effects: each entry goes to the owner of its kind,
/// then the progress is written at once.
class RewardArrayApplierService : public Service {
public:
    using CurrencySums = tsl::ordered_map<CurrencyType, std::int32_t>;

    void Init() override;

    /// Grants the entries in order. An entry that cannot be granted (the adoption pass, which its
    /// purchase grants, an unknown kind, a card without a record) is logged and skipped, so one bad
    /// designer row never costs the player the rest of the reward; the progress is written after.
    void ApplyReward(const std::vector<engine::Shared<RewardDataEntity>>& data);
    /// The summed amounts of the currency entries per currency, saturated to 32 bits.
    static CurrencySums CalculateAdditionalCurrencies(const std::vector<engine::Shared<RewardDataEntity>>& data);
    /// Pays a currency entry uncapped (a reward the player was shown is never swallowed by the vault)
    /// and announces its claim effect.
    void AddCurrency(CurrencyType currencyType, const engine::Shared<RewardDataEntity>& reward);
    /// The coins of `amount` rewards of `minutes` of the location's income at the current average rate.
    std::int32_t GetHourlyBonusesValue(std::int32_t minutes, std::int32_t amount) const;

private:
    /// False when the entry was skipped.
    bool Grant(const engine::Shared<RewardDataEntity>& entry, const CurrencySums& currencies);
    bool GrantCard(const RewardDataEntity& entry);
    void GrantManager(const engine::Shared<RewardDataEntity>& entry);
    void GrantToken(const RewardDataEntity& entry);

    CurrencySystem* _currencySystem = nullptr;
    CardChestService* _cardChestService = nullptr;
    AverageEconomicsService* _averageEconomics = nullptr;
    BuildingsSystem* _buildingsSystem = nullptr;
    PaidOfferService* _paidOfferService = nullptr;
    ProgressStorageService* _progressStorage = nullptr;
};

}  // namespace Tessarn
