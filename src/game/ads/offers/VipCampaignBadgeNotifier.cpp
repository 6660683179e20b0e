#include "game/ads/offers/VipCampaignBadgeNotifier.h"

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
    Target().SetExclamation(false);  // UNBUILT: compares the campaign's time left once the campaign exists
}

}  // namespace Tessarn
