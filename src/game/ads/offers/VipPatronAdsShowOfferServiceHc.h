/*
 * Supplies the shared VIP patron offer logic with what is particular to gems: offer type,
 * placement, currency and constants.
 */
#pragma once
#include "game/ads/offers/BaseVipPatronAdsShowOfferService.h"

namespace Tessarn {

/// The VIP patron's gem donation, in whole gems.
class VipPatronAdsShowOfferServiceHc : public BaseVipPatronAdsShowOfferService {
public:
    Tessarn::AdsOfferType AdsOfferType() const override { return Tessarn::AdsOfferType::RichGuyHardCurrency; }
    const AdsPlacementsSetting* Placement() const override {
        return SettingsPlacement(&AdsSettings::AdsPlacements::RichGuyOfferHC);
    }
    // The "Hc" tag tells the shared reader which constants to take; the Sc and Vc variants pass
    // their own.
    void InitializeFormulaConstants(const EventLocationLoaded& e) override { ReadFormulaConstants(e, "Hc"); }
    Tessarn::CurrencyType CurrencyType() const override { return Tessarn::CurrencyType::Hard; }
    void CalculateAdsReward() override { CalculateWholeDonation(); }
};

}  // namespace Tessarn
