#pragma once
#include <string>

#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// View-bus request to open the shop; `OpensFrom` names the control that asked.
struct EventOpenShop : EventBase {
    std::string OpensFrom;
};

}  // namespace Tessarn
