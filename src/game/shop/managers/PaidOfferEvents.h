#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// View-bus notice that the list of owned paid managers changed outside a purchase.
struct EventUpdatePaidManagers : EventBase {};

}  // namespace Tessarn
