#include "game/economy/wallet/CurrencySystem.h"

#include <memory>

#include "game/framework/services/ExternalServiceFactories.h"

namespace Tessarn {

void CurrencySystem::ModifyCurrency(CurrencyType type, float amount, bool track) {
    (void)type, (void)amount, (void)track;  // UNBUILT
}

std::unique_ptr<Service> MakeCurrencySystem() { return std::make_unique<CurrencySystem>(); }

}  // namespace Tessarn
