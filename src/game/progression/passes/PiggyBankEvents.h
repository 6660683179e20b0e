#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A reward asked for the piggy bank's payout (service bus).
struct EventPiggyBankRewarded : EventBase {};

}  // namespace Tessarn
