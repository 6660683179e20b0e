#pragma once
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// View-bus request for a sound by key; a hard-currency purchase plays its own spawner instead.
struct EventAudioTrigger : EventBase {
    std::string Key;
    bool IsHardCurrency = false;
};

}  // namespace Tessarn
