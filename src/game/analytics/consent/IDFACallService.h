#pragma once
#include <cstdint>

#include "game/framework/services/Service.h"

namespace Tessarn {

class GameStatisticService;
struct EventRewardedVideoAdsResult;
struct EventShopItemPurchased;

/// The milestones of the conversion value, one bit each; once set, never cleared.
enum class ConversionEvent : std::int32_t {
    Rv8 = 1,
    RV12 = 2,
    RV17 = 4,
    BuyAdsOff = 8,
    Spend19 = 16,
    Spend24 = 32,
};

/// Keeps the device's tracking facts in the device statistics: the advertising identifier, whether
/// the in-game consent prompt was accepted, the advertising-tracking flag the outlets receive, and
/// the conversion value of watched videos and purchases. The desktop has no advertising identifier,
/// so none is asked for and the zero identifier stays.
class IDFACallService : public Service {
public:
    /// Purchases summing above these many US dollars set Spend19 and Spend24.
    static constexpr float kSpend19Dollars = 19;
    static constexpr float kSpend24Dollars = 24;

    void PreInit(EventVariable<int>& lockInteger) override;

    /// Records a positive answer to the consent prompt; false changes nothing.
    void GameRequestResult(bool result);
    /// Hands the current conversion bits to the attribution outlet.
    void UpdateConversionValue();

    bool HasConversionEvent(ConversionEvent bit) const;

private:
    void OnRewardedVideoResult(const EventRewardedVideoAdsResult& result);
    void OnShopItemPurchased(const EventShopItemPurchased& purchase);
    /// Sets the bit and updates the value.
    void SetConversionEvent(ConversionEvent bit);

    GameStatisticService* _gameStatisticService = nullptr;
};

}  // namespace Tessarn
