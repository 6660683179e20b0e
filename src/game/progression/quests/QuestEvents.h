#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// Published on the service bus when every quest of the loaded location is completed.
struct EventAllLocationQuestsDone : EventBase {};

}  // namespace Tessarn
