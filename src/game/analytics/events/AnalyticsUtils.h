#pragma once

namespace Tessarn {

class AdsOfferService_VipCampaign;
class CurrencySystem;
class FirebaseService;
class GameStatisticService;
class ProgressSurfingService;

/// The services the analytics events read, looked up once when the analytics service starts.
/// Any of them may be missing in a reduced start; events then read zero or empty in its place.
struct AnalyticsUtils {
    ProgressSurfingService* ProgressSurfing = nullptr;
    Tessarn::GameStatisticService* GameStatisticService = nullptr;
    AdsOfferService_VipCampaign* AdsOfferServiceVipCampaign = nullptr;
    Tessarn::CurrencySystem* CurrencySystem = nullptr;
    Tessarn::FirebaseService* FirebaseService = nullptr;

    /// Looks every service up through Get.
    static AnalyticsUtils Find();
};

}  // namespace Tessarn
