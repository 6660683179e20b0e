#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class LocationView;
struct LocationEconomy;
struct LocationModel;
struct LocationInfo;

/// Published on the service bus when a location has finished loading; every feature builds its
/// state for the location on it.
struct EventLocationLoaded : EventBase {
    std::string Id;
    engine::Shared<LocationEconomy> Economy;
    engine::Ref<LocationView> View;
    engine::Shared<LocationModel> Model;
    engine::Shared<LocationInfo> Info;
};

/// Published on the service bus when the loaded location is unloaded.
struct EventLocationUnloaded : EventBase {
    std::string Id;
};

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
