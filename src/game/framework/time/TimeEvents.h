#pragma once
#include <cstdint>

#include "game/framework/events/EventBase.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

/// The economy tick: passive income and spending run on it. At most one per frame.
struct EventEcoCalculationTime : EventBase {
    TimeSpan GameTime;
};

/// A saved progress was loaded: the game clock starts at its hour of day on day 0 and ticks the
/// economy every `IncomeGenerationMinutes` game minutes from then on.
struct EventGameDayLoaded : EventBase {
    std::int32_t GameDayHours = 0;
    std::int32_t IncomeGenerationMinutes = 1;
};

}  // namespace Tessarn
