#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// The first location has loaded at start-up; published once per run, after EventProgressLoaded.
struct EventGameStart : EventBase {};

/// Switches parts of the gameplay scene: the world camera, the sun and the location's
/// post-processing.
struct EventModifyGameplayScene : EventBase {
    bool EnableGameCamera = true;
    bool EnableGlobalLight = true;
    bool EnableLocationPostProcess = true;
};

}  // namespace Tessarn
