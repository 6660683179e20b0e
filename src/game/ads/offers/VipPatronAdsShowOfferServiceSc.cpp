/*
 * Computes the coin reward from donation progress, the campaign factor and the card bonus.
 */
#include "game/ads/offers/VipPatronAdsShowOfferServiceSc.h"

#include "game/framework/services/Get.h"
#include "game/framework/utils/FloatExtensions.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardBonusService.h"

namespace Tessarn {

void VipPatronAdsShowOfferServiceSc::CalculateAdsReward() {
    const bool campaignRuns = Get::ViewVars().VipCamplaignLeftSeconds.Value() >= 1;
    const float campaignFactor = campaignRuns ? _vipPatronCampaignAds : 1.0f;
    const float cardBonus =
        _cardBonusService ? _cardBonusService->GetBonusForBonusType(CardBonusType::VipDonationIncome) : 0.0f;
    // The campaign multiplies the progress part alone, while the card bonus raises the shelter
    // base too: (100 * 1.5 + 20) * 1.1 gives 187 before rounding.
    const float raw = (ProgressDonation() * campaignFactor + _vipPatronShelterBase) * (1.0f + cardBonus);
    SetComputedReward(FloatExtensions::RoundTo(raw, 10.0f));
}

}  // namespace Tessarn
