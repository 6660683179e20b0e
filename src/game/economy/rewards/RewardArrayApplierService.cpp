#include "game/economy/rewards/RewardArrayApplierService.h"

#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

void RewardArrayApplierService::ApplyReward(const std::vector<engine::Shared<RewardDataEntity>>& data) {
    auto* wallet = Get::Service<CurrencySystem>();
    for (const auto& entry : data) {
        auto currency = entry ? entry.Cast<CurrencyRewardEntity>() : engine::Shared<CurrencyRewardEntity>();
        if (!currency || !wallet) continue;  // UNBUILT: the owners of the other kinds
        wallet->ModifyCurrency(currency->Type, static_cast<float>(currency->Amount()), /*track=*/true);
    }
    // UNBUILT: the immediate progress write after the entries.
}

}  // namespace Tessarn
