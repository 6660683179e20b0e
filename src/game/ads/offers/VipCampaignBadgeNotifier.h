#pragma once
#include "engine/core/Ref.h"
#include "game/framework/time/TimeSpan.h"
#include "game/presentation/badges/BadgeNotifier.h"

namespace Tessarn {

class GameTimeService;

/// Shows the exclamation while less than half of the VIP campaign's longest time is left; checked
/// every whole second of the game clock.
class VipCampaignBadgeNotifier : public BadgeNotifier {
public:
    VipCampaignBadgeNotifier(ISubscriber& hub, INotificationText& target);
    ~VipCampaignBadgeNotifier() override;
    void SetValue(const EventBase*) override;

private:
    void OnRealTimeSecond(TimeSpan) { SetValue(nullptr); }

    engine::Ref<GameTimeService> _gameTimeService;
};

}  // namespace Tessarn
