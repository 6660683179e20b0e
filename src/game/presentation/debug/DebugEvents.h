#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// View-bus request of the developer menu: open the in-game log viewer.
struct EventRequestShowLogViewer : EventBase {};

}  // namespace Tessarn
