#pragma once
#include <cstdint>
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A location was unlocked (service bus).
struct EventLocationPurchased : EventBase {
    std::string LocationId;
};

/// The player travelled; published after the destination has loaded, in the same frame.
struct EventLocationTravel : EventBase {
    std::string FromLocationId;
    std::string ToLocationId;
};

/// A location's stars changed (service bus).
struct EventLocationStarsChanged : EventBase {
    std::string LocationId;
    std::int32_t StarsAmount = 0;
};

}  // namespace Tessarn
