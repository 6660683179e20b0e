#pragma once
#include "game/ads/offers/BaseVipPatronAdsShowOfferService.h"

namespace Tessarn {

/// The VIP patron's coin donation: a multiple of ten, raised during the VIP campaign and by the
/// volunteer cards' donation bonus.
class VipPatronAdsShowOfferServiceSc : public BaseVipPatronAdsShowOfferService {
public:
    Tessarn::AdsOfferType AdsOfferType() const override { return Tessarn::AdsOfferType::RichGuySoftCurrency; }
    const AdsPlacementsSetting* Placement() const override {
        return SettingsPlacement(&AdsSettings::AdsPlacements::RichGuyOfferSC);
    }
    void InitializeFormulaConstants(const EventLocationLoaded& e) override { ReadFormulaConstants(e, "Sc"); }
    Tessarn::CurrencyType CurrencyType() const override { return Tessarn::CurrencyType::Soft; }
    void CalculateAdsReward() override;
};

}  // namespace Tessarn
