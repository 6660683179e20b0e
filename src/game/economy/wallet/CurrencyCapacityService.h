#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// The vault cap of the loaded location: the most coins income may fill up to.
class CurrencyCapacityService : public Service {
public:
    /// The fill from which the vault menu warns that the vault is nearly full.
    static constexpr float SafeFullWarningThreshold = 0.7f;

    /// The coin cap of the loaded location; 0 until computed.
    std::int32_t CurrencyTotalCapacity() const { return _currencyTotalCapacity; }
    /// The SafeCapacity stat of the location's vault building; 0 without one.
    float GetBaseVaultCapacity() const { return 0; }  // UNBUILT
    void Recalculate() {}  // UNBUILT

private:
    std::int32_t _currencyTotalCapacity = 0;
};

}  // namespace Tessarn
