#pragma once
#include <functional>
#include <string>

#include "game/framework/events/EventBase.h"
#include "game/world/buildings/BuildingHintEvents.h"

namespace Tessarn {

/// A screen asks to raise a building one level; validated before anything is paid (view bus).
struct EventRequestTryingBuildingLevelUp : EventBase {
    std::string BuildingId;
    /// Runs once the request passed the checks; may be empty.
    std::function<void()> ConfirmCallback;
};

/// A screen asks to buy the next level of an upgrade; validated before anything is paid (view bus).
struct EventRequestTryingBuildingUpgrade : EventBase {
    std::string BuildingId;
    std::string UpgradeId;
    std::function<void()> ConfirmCallback;
};

/// The player asks to finish a running construction with gems (view bus).
struct EventBoostBuildingLevelUpWithHardCurrency : EventBase {
    std::string BuildingId;
};

}  // namespace Tessarn
