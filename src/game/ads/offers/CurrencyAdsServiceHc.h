#pragma once
#include "game/ads/offers/BaseCurrencyAdsService.h"
#include "game/economy/files/EconomyConstants.h"

namespace Tessarn {

struct EventProgressLoaded;

/// The timed gem offer of the VIP patron. Watched offers are counted in the saved progress, and the
/// count starts again at the first start more than a day after the last watched one.
class CurrencyAdsServiceHc : public BaseCurrencyAdsService {
public:
    static constexpr OfferTimingConstants kTiming{GlobalConstant::StartDelaySecondsHc, 300,
                                                  GlobalConstant::IntervalSecondsHc,   900, 1200,
                                                  GlobalConstant::WaitingDurationSecondsHc, 60};
    /// Stands in for the constant "AD_AdsPerDay_HC" when it is missing or malformed.
    static constexpr std::int32_t kDefaultAdsPerDay = 5;
    /// The named moment of the last watched gem offer, in Unix seconds.
    static constexpr const char* kLastWatchKey = "LastHcAdWatchKey";

    CurrencyAdsServiceHc() : BaseCurrencyAdsService(kTiming) {}

    void Init() override;

    Tessarn::CurrencyType CurrencyType() const override { return Tessarn::CurrencyType::Hard; }
    void OnAdsOfferUsed(const EventAdsOfferUsed& e) override;
    std::int32_t AdsCountPerDay() const override;
    /// The saved count of watched gem offers; 0 without a progress.
    std::int32_t ProgressShownAds() const override;

private:
    void OnProgressLoaded(const EventProgressLoaded& e);
};

}  // namespace Tessarn
