#pragma once
#include "game/framework/events/EventBase.h"
#include "game/framework/time/TimeSpan.h"

namespace Tessarn {

/// The economy tick: passive income and spending run on it. At most one per frame.
struct EventEcoCalculationTime : EventBase {
    TimeSpan GameTime;
};

}  // namespace Tessarn
