#pragma once
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// View bus: switches the extra camera whose listener carries the tag (windows that show a
/// character close up turn theirs on when they show and off when they hide).
struct EventChangeCameraState : EventBase {
    std::string CameraTag;
    bool IsActive = false;
};

}  // namespace Tessarn
