#pragma once
#include "game/economy/CurrencyType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// Published on the service bus when a balance changes; `Value` is the new balance.
struct EventCurrencyChanged : EventBase {
    CurrencyType Type = CurrencyType::Soft;
    float Value = 0;
    float PreviousValue = 0;
};

}  // namespace Tessarn
