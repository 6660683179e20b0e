/*
 * Supplies the shared VIP patron offer logic with the volunteer variant's offer type, placement,
 * currency and constants.
 */
#pragma once
#include "game/ads/offers/BaseVipPatronAdsShowOfferService.h"

namespace Tessarn {

/// The VIP patron's volunteer donation, in whole volunteers.
class VipPatronAdsShowOfferServiceVc : public BaseVipPatronAdsShowOfferService {
public:
    Tessarn::AdsOfferType AdsOfferType() const override { return Tessarn::AdsOfferType::RichGuyVoluntCurrency; }
    const AdsPlacementsSetting* Placement() const override {
        // The settings member ends in VL, unlike the "Vc" tag used for the constants, so the two
        // can't be derived from each other.
        return SettingsPlacement(&AdsSettings::AdsPlacements::RichGuyOfferVL);
    }
    void InitializeFormulaConstants(const EventLocationLoaded& e) override { ReadFormulaConstants(e, "Vc"); }
    Tessarn::CurrencyType CurrencyType() const override { return Tessarn::CurrencyType::Volunteer; }
    void CalculateAdsReward() override { CalculateWholeDonation(); }
};

}  // namespace Tessarn
