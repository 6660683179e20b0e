#pragma once
#include "game/ads/offers/BaseCurrencyAdsService.h"
#include "game/economy/files/EconomyConstants.h"

namespace Tessarn {

/// The timed volunteer offer of the VIP patron; never limited per day.
class CurrencyAdsServiceVc : public BaseCurrencyAdsService {
public:
    static constexpr OfferTimingConstants kTiming{GlobalConstant::StartDelaySecondsVc, 120,
                                                  GlobalConstant::IntervalSecondsVc,   600, 900,
                                                  GlobalConstant::WaitingDurationSecondsVc, 60};

    CurrencyAdsServiceVc() : BaseCurrencyAdsService(kTiming) {}

    Tessarn::CurrencyType CurrencyType() const override { return Tessarn::CurrencyType::Volunteer; }
};

}  // namespace Tessarn
