#pragma once
#include <cstdint>

#include "game/framework/events/ServiceEventDispatcher.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

class GameTimeService;

/// Turns game minutes into the economy tick EventEcoCalculationTime: at most one per frame, every
/// period of game minutes; ticks that a long frame or a jump skipped are not made up.
class GameTimeEventsDispatcher : public ServiceGenericEventDispatcher<GameTimeService> {
public:
    GameTimeEventsDispatcher(GameTimeService& service, ServiceEventBus bus);

    /// Sets the period and re-anchors the next tick at the current game time plus the period.
    void SetIncomeDelay(std::int32_t minutes);
    std::int32_t IncomeDelay() const { return _incomeDelay; }
    TimeSpan NextEcoTime() const { return _nextEcoTime; }

private:
    void OnGameTimeMinute(TimeSpan gameTime);

    TimeSpan _nextEcoTime;
    std::int32_t _incomeDelay = -1;
    std::int64_t _lastTickFrame = -1;
};

}  // namespace Tessarn
