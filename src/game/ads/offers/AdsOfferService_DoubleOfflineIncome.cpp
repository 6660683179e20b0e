#include "game/ads/offers/AdsOfferService_DoubleOfflineIncome.h"

#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/video/AdsService.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/economy/rewards/RewardEvents.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/economy/offline/EventOfflineIncome.h"
#include "game/economy/offline/OfflineIncomeSystem.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

void AdsOfferService_DoubleOfflineIncome::Init() {
    _offlineIncomeSystem = Get::Service<OfflineIncomeSystem>();
    _adsService = Get::Service<AdsService>();
    SubscribeOnView<EventRequestDoubleOfflineIncomeOffer>(
        engine::Bind<&AdsOfferService_DoubleOfflineIncome::OnRequestOffer>(this));
}

void AdsOfferService_DoubleOfflineIncome::OnRequestOffer(const EventRequestDoubleOfflineIncomeOffer&) {
    // Consumed by a doubling already paid, or twice the income would not fit under the vault cap.
    if (!_offlineIncomeSystem || !_offlineIncomeSystem->IsBonusMultiplierAvailable()) return;
    const SettingsLinker* settings = Get::Settings();
    if (!_adsService || !settings) return;
    // A second tap while the video plays starts no second video.
    if (_videoPlaying) return;
    _videoPlaying = true;

    // A failed video changes nothing: the window stays open and the player may ask again.
    _adsService->StartRewardedVideo(
        settings->Ads.Placements.DoubleOfflineIncome,
        [this] {
            _videoPlaying = false;
            UseOffer();
        },
        [this] { _videoPlaying = false; }, [this] { _videoPlaying = false; });
}

void AdsOfferService_DoubleOfflineIncome::UseOffer() {
    // A reward that arrives after the doubling was used elsewhere must not pay twice.
    if (!_offlineIncomeSystem->IsBonusMultiplierAvailable()) return;
    const float amount = Get::ViewVars().LastOfflineResult;
    _offlineIncomeSystem->ConsumeBonusMultiplier();
    // The doubling was offered only while it fits, so the vault cap is not applied again.
    if (auto* wallet = Get::Service<CurrencySystem>()) wallet->ModifyCurrency(CurrencyType::Soft, amount, true);
    Publish(EventAdsOfferUsed{.AdsOfferType = AdsOfferType::OfflineIncomeX2, .CurrencyType = CurrencyType::Soft});
    Publish(EventRWWatched{.RWPlace = AdsOfferType::OfflineIncomeX2});
    // One effect for both payments: the window's own is not shown when the video closes it.
    PublishOnView(EventViewRewardClaimEffect{.RewardDataEntity = engine::MakeShared<CurrencyRewardEntity>(
                                                 CurrencyType::Soft, Utils::SaturatingToInt32(2 * amount))});
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->HidePopupByType(PopupSystem::PopupType::OfflineIncomeWindow);
    AnalyticsService::Report("the doubled income report failed", [&](AnalyticsEvents& e) {
        e.CollectOfflineIncome(CurrencyRewardEntity(CurrencyType::Soft, Utils::SaturatingToInt32(amount)), "Double_Income");
    });
}

}  // namespace Tessarn
