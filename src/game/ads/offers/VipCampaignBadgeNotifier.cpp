/*
 * Re-evaluates the badge on each real-time second of the game clock, from construction to
 * destruction. The clock is held as a reference that may be empty, so both ends check it first.
 */
#include "game/ads/offers/VipCampaignBadgeNotifier.h"

#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"

namespace Tessarn {

VipCampaignBadgeNotifier::VipCampaignBadgeNotifier(ISubscriber& hub, INotificationText& target)
    : BadgeNotifier(hub, target), _gameTimeService(Get::Service<GameTimeService>()) {
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnRealTimeSecond.Add(engine::Bind<&VipCampaignBadgeNotifier::OnRealTimeSecond>(this));
}

VipCampaignBadgeNotifier::~VipCampaignBadgeNotifier() {
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnRealTimeSecond.Remove(engine::Bind<&VipCampaignBadgeNotifier::OnRealTimeSecond>(this));
}

void VipCampaignBadgeNotifier::SetValue(const EventBase*) {
    auto* campaign = Get::Service<AdsOfferService_VipCampaign>();
    if (!campaign) {
        Target().SetExclamation(false);
        return;
    }
    // The cap is in minutes and the time left in seconds. With a cap of 60, half is 1800: 1799
    // seconds left shows the exclamation, exactly 1800 does not.
    const float halfCap = static_cast<float>(campaign->VipCampaignMaxMinutes()) * 60.0f * 0.5f;
    Target().SetExclamation(campaign->VipCampaignLeftTime() < halfCap);
}

}  // namespace Tessarn
