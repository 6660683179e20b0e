#pragma once
#include "game/framework/events/EventBase.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class GameTimeService;

/// The earnings multiplier changed (service bus).
struct EventEarningsMultiplierChanged : EventBase {
    float OldValue = 0;
    float NewValue = 0;
};

/// The factor that scales income: one plus the VIP campaign's extra and the owned income boosters.
class EarningsMultiplierService : public Service {
public:
    void Init() override;

    /// 0 until the game clock's first whole-second notification.
    float CurrentEarningsMultiplier() const { return _currentEarningsMultiplier; }
    /// Computes the factor again and announces it when it moved; the clock calls it every second.
    void Recompute();

    /// True when the two differ by less than a millionth of the larger magnitude (near 0: by less
    /// than eight of the smallest positive floats).
    static bool Approximately(float a, float b);

private:
    void OnRealTimeSecond(TimeSpan gameTime);

    float _currentEarningsMultiplier = 0;
    float _previousEarningsMultiplier = 0;
};

}  // namespace Tessarn
