/*
 * Turns granted rewarded videos and shop purchases into bits of the conversion value in the
 * general statistics, and hands that value to the attribution outlet. PreInit finds the statistics
 * service and subscribes the two handlers; a handler that reaches a milestone goes through
 * SetConversionEvent, which stores the bit and then reports the whole value. GameRequestResult
 * stands apart and records an accepted consent prompt.
 */
#include "game/analytics/consent/IDFACallService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/ads/video/AdsEvents.h"
#include "game/analytics/outlets/AdjustEventService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progress/GameStatisticService.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"

namespace Tessarn {

namespace {
/// The offer holds the ad-free manager and nothing else.
bool IsAdsOffAlone(const RewardArray& rewards) {
    const auto entries = rewards.GetArray();
    if (entries.size() != 1) return false;
    // A null entry also ends as false, because dynamic_cast of a null pointer gives null. The
    // ad-free manager bundled with currency makes two entries and has already failed the size
    // check.
    const auto* manager = dynamic_cast<const ManagerRewardEntity*>(entries.front().Get());
    return manager && manager->Offer == ManagerOfferType::AdsOff;
}
}  // namespace

void IDFACallService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _gameStatisticService = Get::Service<GameStatisticService>();
    Subscribe<EventRewardedVideoAdsResult>(engine::Bind<&IDFACallService::OnRewardedVideoResult>(this));
    Subscribe<EventShopItemPurchased>(engine::Bind<&IDFACallService::OnShopItemPurchased>(this));
}

void IDFACallService::GameRequestResult(bool result) {
    if (!result) return;
    // Looks the service up again when the pointer is still empty, so an answer does not depend on
    // PreInit having found it.
    if (!_gameStatisticService) _gameStatisticService = Get::Service<GameStatisticService>();
    if (_gameStatisticService) _gameStatisticService->GeneralStatistic().IsGamePopupIDFARequestSuccess = true;
}

void IDFACallService::UpdateConversionValue() {
    if (!_gameStatisticService) return;
    const std::int32_t value = _gameStatisticService->GeneralStatistic().ConversionEvent;
    engine::Log::Info("[Attribution] --> UpdateConversionValue {}", value);
    if (auto* attribution = Get::Service<AdjustEventService>()) attribution->UpdateConversionValue(value);
}

bool IDFACallService::HasConversionEvent(ConversionEvent bit) const {
    return _gameStatisticService &&
           (_gameStatisticService->GeneralStatistic().ConversionEvent & static_cast<std::int32_t>(bit)) != 0;
}

// Uses _gameStatisticService without a check, so both handlers test it before they call. The OR
// keeps earlier bits: with Rv8 held, adding Spend19 gives 1 | 16 = 17, and 17 is what gets
// reported.
void IDFACallService::SetConversionEvent(ConversionEvent bit) {
    _gameStatisticService->GeneralStatistic().ConversionEvent |= static_cast<std::int32_t>(bit);
    UpdateConversionValue();
}

void IDFACallService::OnRewardedVideoResult(const EventRewardedVideoAdsResult& result) {
    // Only a video whose reward was granted counts; the counter is raised after this result.
    if (!result.Success || !_gameStatisticService || AdjustEventService::OwnsAdsOff()) return;
    // Exact matches, so counts between or past the milestones change nothing.
    switch (_gameStatisticService->GeneralStatistic().RewardedVideoCounter) {
        case 8: SetConversionEvent(ConversionEvent::Rv8); break;
        case 12: SetConversionEvent(ConversionEvent::RV12); break;
        case 17: SetConversionEvent(ConversionEvent::RV17); break;
        default: break;
    }
}

void IDFACallService::OnShopItemPurchased(const EventShopItemPurchased& purchase) {
    if (!purchase.Item || !purchase.Item->Entry || !_gameStatisticService) return;
    const IAPItemInfo& item = *purchase.Item;
    if (IsAdsOffAlone(item.RewardArray())) SetConversionEvent(ConversionEvent::BuyAdsOff);

    // The device statistics reach the file with their next save.
    float& spent = _gameStatisticService->GeneralStatistic().SpendCounter;
    // The reference adds to the stored total itself. From 0, purchases of 10 and 9.99 make 19.99
    // and set Spend19; a single one of 30 passes both limits and sets both bits, with an update
    // after each. A total of exactly 19 sets nothing.
    spent += item.Price();
    if (spent > kSpend19Dollars && !HasConversionEvent(ConversionEvent::Spend19))
        SetConversionEvent(ConversionEvent::Spend19);
    if (spent > kSpend24Dollars && !HasConversionEvent(ConversionEvent::Spend24))
        SetConversionEvent(ConversionEvent::Spend24);
}

}  // namespace Tessarn
