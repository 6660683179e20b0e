#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/values/EventVariable.h"
#include "game/presentation/views/ViewOrigin.h"
#include "game/progression/passes/PiggyBankEconomyData.h"

namespace Tessarn {

struct IAPItemInfo;

/// What every view of the piggy bank reads: its coins, its cap, whether it can be bought, and the
/// catalogue item it is sold as.
class PiggyBankViewOrigin : public ViewOrigin {
public:
    EventVariable<float> CurrentAmount;
    EventVariable<float> MaxAmount;
    EventVariable<bool> IsPurchaseAvailable;
    /// None while the catalogue does not offer the bank.
    engine::Shared<IAPItemInfo> IapInfo;
    engine::Shared<PiggyBankEconomyData> EconomyData;
    std::function<std::string()> PurchaseMessage;

    /// The share of the cap held; 0 while the cap is 0.
    float FillAmount() const {
        const float max = MaxAmount.Value();
        return max > 0 ? CurrentAmount.Value() / max : 0.0f;
    }
    bool IsMaxed() const { return CurrentAmount.Value() >= MaxAmount.Value(); }
};

}  // namespace Tessarn
