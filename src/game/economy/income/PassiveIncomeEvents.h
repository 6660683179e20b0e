#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// An economy tick's income reached the wallet; `Income` is the actual change of the coin balance
/// (0 when the vault is full). Service bus.
struct EventPassiveIncomeProduced : EventBase {
    float Income = 0;
};

}  // namespace Tessarn
