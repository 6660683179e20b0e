#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// Every quest of the loaded location is done (service bus).
struct EventAllLocationQuestsDone : EventBase {};

}  // namespace Tessarn
