#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

struct LocationEconomy;
class LocationView;
struct LocationModel;
struct LocationInfo;

/// Service bus: a location's scene, economy and saved record are in place.
struct EventLocationLoaded : EventBase {
    std::string Id;
    engine::Shared<LocationEconomy> Economy;
    engine::Ref<LocationView> View;
    engine::Shared<LocationModel> Model;
    engine::Shared<LocationInfo> Info;
};

/// Service bus: the current location is about to go.
struct EventLocationUnloaded : EventBase {
    std::string Id;
};

}  // namespace Tessarn
