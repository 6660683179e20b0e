#pragma once
#include "game/economy/CurrencyType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A balance changed, also when it was loaded from the save (service bus).
struct EventCurrencyChanged : EventBase {
    CurrencyType Type = CurrencyType::Soft;
    float Value = 0;
    float PreviousValue = 0;
    float Delta() const { return Value - PreviousValue; }
};

}  // namespace Tessarn
