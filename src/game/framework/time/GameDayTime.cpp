#include "game/framework/time/GameDayTime.h"

namespace Tessarn {

bool GameDayTimeInterval::IsInInterval(TimeSpan span) const {
    const TimeSpan t{span.Ticks % TimeSpan::TicksPerDay};
    const TimeSpan t1 = Time1.ToSpan();
    const TimeSpan t2 = Time2.ToSpan();
    if (t2 > t1) {
        // A negative start means the previous evening; both ends are then exclusive.
        if (Time1.TotalSeconds() < 0) return t > t1 + TimeSpan{TimeSpan::TicksPerDay} || t < t2;
        return t1 <= t && t <= t2;
    }
    return t >= t1 || t <= t2;
}

}  // namespace Tessarn
