#pragma once
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// The tutorial moved on to another module.
struct EventTutorialModuleChanged : EventBase {
    std::string PreviousModuleId;
    std::string CurrentModuleId;
};

/// A tutorial module was completed.
struct EventTutorialModuleCompleted : EventBase {
    std::string CompletedModuleId;
};

}  // namespace Tessarn
