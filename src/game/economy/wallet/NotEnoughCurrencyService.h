#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

/// Answers a currency shortage and converts between coins and gems for the coin-buying window.
class NotEnoughCurrencyService : public Service {
public:
    /// The largest gem amount the coin-buying window offers.
    static constexpr std::int32_t MaxHCAmount = 15000;

    float GetHCPrice(float scAmount) const {
        (void)scAmount;
        return 0;  // UNBUILT
    }
    std::int32_t GetSCAmount(float hcPrice) const {
        (void)hcPrice;
        return 0;  // UNBUILT
    }

private:
    double _paramA = 0;
    double _paramB = 0;
};

}  // namespace Tessarn
