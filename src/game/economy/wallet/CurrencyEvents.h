#pragma once
#include <cstdint>
#include <string>

#include "game/economy/CurrencyType.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A balance changed (also when it is loaded from the save); published on the service bus.
struct EventCurrencyChanged : EventBase {
    CurrencyType Type = CurrencyType::Soft;
    float Value = 0;
    float PreviousValue = 0;
    float Delta() const { return Value - PreviousValue; }
};

/// A building service reports a shortage; answered on both buses by the shortage service.
struct EventRequestNotEnoughCurrency : EventBase {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
    std::int32_t CurrencyLacking = 0;
    std::string OpenFrom;
    std::string Source;
};

/// View-bus request: point the tap hint at the HUD counter of a currency.
struct EventRequestShowHintOnCurrencyPanel : EventBase {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

/// View-bus request from a tapped HUD counter: offer a way to get more of the currency.
struct EventRequestShowPurchaseCurrency : EventBase {
    Tessarn::CurrencyType CurrencyType = Tessarn::CurrencyType::Soft;
};

}  // namespace Tessarn
