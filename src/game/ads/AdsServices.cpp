/*
 * Enters the video service and the ad offer services into the service table, each under its type's
 * name as text and with a number of its own that rises down the list.
 */
#include "game/ads/AdsServices.h"

#include "game/ads/offers/AdsOfferService_DoubleOfflineIncome.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/offers/CurrencyAdsServiceHc.h"
#include "game/ads/offers/CurrencyAdsServiceSc.h"
#include "game/ads/offers/CurrencyAdsServiceVc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceHc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceSc.h"
#include "game/ads/offers/VipPatronAdsShowOfferServiceVc.h"
#include "game/ads/video/AdsService.h"
#include "game/framework/services/ServiceRegistration.h"

namespace Tessarn {

void RegisterAdsServices(ServiceTable& table) {
    // The double-income and VIP campaign offers fetch this service in their `Init` and start their
    // videos through it; when they get null, they drop the player's request.
    table.Add<AdsService>("AdsService", 320);
    table.Add<CurrencyAdsServiceHc>("CurrencyAdsServiceHc", 350);
    table.Add<CurrencyAdsServiceSc>("CurrencyAdsServiceSc", 360);
    table.Add<CurrencyAdsServiceVc>("CurrencyAdsServiceVc", 370);
    table.Add<AdsOfferService_DoubleOfflineIncome>("AdsOfferService_DoubleOfflineIncome", 750);
    table.Add<AdsOfferService_VipCampaign>("AdsOfferService_VipCampaign", 760);
    table.Add<VipPatronAdsShowOfferServiceHc>("VipPatronAdsShowOfferServiceHc", 770);
    table.Add<VipPatronAdsShowOfferServiceSc>("VipPatronAdsShowOfferServiceSc", 780);
    table.Add<VipPatronAdsShowOfferServiceVc>("VipPatronAdsShowOfferServiceVc", 790);
}

}  // namespace Tessarn
