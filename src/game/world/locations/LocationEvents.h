#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class LocationView;
class LocationEconomy;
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

/// Asks to unlock a location (on the view bus from the windows; also taken on the service bus).
struct EventRequestLocationPurchase : EventBase {
    std::string LocationId;
};

/// Published on the service bus when a location has been unlocked.
struct EventLocationPurchased : EventBase {
    std::string LocationId;
};

/// The player travelled; published after the destination has loaded, in the same frame.
struct EventLocationTravel : EventBase {
    std::string FromLocationId;
    std::string ToLocationId;
};

/// Published on the service bus when the stars of a location change.
struct EventLocationStarsChanged : EventBase {
    std::string LocationId;
    std::int32_t StarsAmount = 0;
};

/// View bus: the location's star views show the current star count again.
struct EventUpdateViewStars : EventBase {};

/// Published on the service bus when every quest of a location is done.
struct EventLocationCompleted : EventBase {
    std::string LocationId;
};

/// The loaded location's overall quest progress changed (0 to 1); published by the quest book.
struct EventLocationProgressChanged : EventBase {
    std::string LocationId;
    float Progress = 0;
};

/// A time-limited event location has ended. The game has no such locations, so nothing publishes it.
struct EventLocationEventFinished : EventBase {
    engine::Shared<Tessarn::LocationModel> LocationModel;
};

}  // namespace Tessarn
