#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationLoaded;
struct EventRequestNotEnoughCurrency;

/// Answers a currency shortage (the shortage sound and the tap hint at the counter of the
/// currency asked for) and converts between coins and gems for the coin-buying window.
class NotEnoughCurrencyService : public Service {
public:
    /// The largest gem amount the coin-buying window offers.
    static constexpr std::int32_t MaxHCAmount = 15000;
    static constexpr const char* kShortageSound = "ui_not_enough_currency";

    void Init() override;

    /// The gems `scAmount` coins cost at the loaded location: coins^A x B.
    float GetHCPrice(float scAmount) const;
    /// The coins `hcPrice` gems buy: (gems / B)^(1/A), rounded half away from zero; 0 while the
    /// curve is unknown.
    std::int32_t GetSCAmount(float hcPrice) const;

private:
    void OnNotEnoughCurrency(const EventRequestNotEnoughCurrency& request);
    void OnLocationLoaded(const EventLocationLoaded& loaded);

    double _paramA = 0;
    double _paramB = 0;
};

}  // namespace Tessarn
