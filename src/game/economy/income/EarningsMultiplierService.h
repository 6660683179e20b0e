#pragma once
#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The earnings multiplier changed (service bus).
struct EventEarningsMultiplierChanged : EventBase {
    float OldValue = 0;
    float NewValue = 0;
};

/// The factor that scales income: one plus the VIP campaign's extra and the owned income boosters.
class EarningsMultiplierService : public Service {
public:
    /// 0 until the game clock's first whole-second notification.
    float CurrentEarningsMultiplier() const { return _currentEarningsMultiplier; }
    // UNBUILT: the per-second recomputation.

private:
    float _currentEarningsMultiplier = 0;
};

}  // namespace Tessarn
