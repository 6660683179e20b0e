#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// The card bonuses changed (service bus).
struct EventCardBonusUpdated : EventBase {};

}  // namespace Tessarn
