#pragma once
#include "game/economy/CurrencyType.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The wallet: soft, hard and volunteer balances under the vault cap.
class CurrencySystem : public Service {
public:
    /// Adds `amount` (negative takes away) to the balance of `type`; `track` reports it to analytics.
    void ModifyCurrency(CurrencyType type, float amount, bool track);
};

}  // namespace Tessarn
