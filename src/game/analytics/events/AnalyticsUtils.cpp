/*
 * Fills an AnalyticsUtils with the service pointers the analytics events read, each stored as Get
 * returns it, without a check.
 */
#include "game/analytics/events/AnalyticsUtils.h"

#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/analytics/outlets/FirebaseService.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressSurfingService.h"

namespace Tessarn {

AnalyticsUtils AnalyticsUtils::Find() {
    AnalyticsUtils utils;
    utils.ProgressSurfing = Get::Service<ProgressSurfingService>();
    // The Tessarn:: qualifier is needed where a member has its class's name, since the member
    // hides the class inside this function.
    utils.GameStatisticService = Get::Service<Tessarn::GameStatisticService>();
    utils.AdsOfferServiceVipCampaign = Get::Service<AdsOfferService_VipCampaign>();
    utils.CurrencySystem = Get::Service<Tessarn::CurrencySystem>();
    utils.FirebaseService = Get::Service<Tessarn::FirebaseService>();
    return utils;
}

}  // namespace Tessarn
