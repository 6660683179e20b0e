#include "game/ads/offers/VipCampaignBadgeNotifier.h"

#include "engine/core/Application.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"

namespace Tessarn {

VipCampaignBadgeNotifier::VipCampaignBadgeNotifier(ISubscriber& hub, INotificationText& target)
    : BadgeNotifier(hub, target), _gameTimeService(Get::Service<GameTimeService>()) {
    if (_gameTimeService) _gameTimeService->OnRealTimeSecond.Add(engine::Bind<&VipCampaignBadgeNotifier::OnRealTimeSecond>(this));
}

VipCampaignBadgeNotifier::~VipCampaignBadgeNotifier() {
    if (_gameTimeService && engine::Application::Exists())
        _gameTimeService->OnRealTimeSecond.Remove(engine::Bind<&VipCampaignBadgeNotifier::OnRealTimeSecond>(this));
}

void VipCampaignBadgeNotifier::SetValue(const EventBase*) {
    Target().SetExclamation(false);  // UNBUILT: compares the campaign's time left once the campaign exists
}

}  // namespace Tessarn
