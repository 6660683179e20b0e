#pragma once
#include "game/ads/offers/BaseCurrencyAdsService.h"
#include "game/economy/files/EconomyConstants.h"

namespace Tessarn {

/// The timed coin offer of the VIP patron; never limited per day. Watching the VIP campaign or the
/// doubled offline income withdraws a standing one too, as those report their use in coins.
class CurrencyAdsServiceSc : public BaseCurrencyAdsService {
public:
    static constexpr OfferTimingConstants kTiming{GlobalConstant::StartDelaySecondsSc, 120,
                                                  GlobalConstant::IntervalSecondsSc,   600, 900,
                                                  GlobalConstant::WaitingDurationSecondsSc, 60};

    CurrencyAdsServiceSc() : BaseCurrencyAdsService(kTiming) {}

    Tessarn::CurrencyType CurrencyType() const override { return Tessarn::CurrencyType::Soft; }
};

}  // namespace Tessarn
