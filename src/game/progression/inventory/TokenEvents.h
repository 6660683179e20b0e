#pragma once
#include "game/economy/rewards/RewardTypes.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// A token counter changed (service bus).
struct EventTokenChanged : EventBase {
    TokenType Type = TokenType::Eagle;
    float Value = 0;
    float PreviousValue = 0;
    float Delta() const { return Value - PreviousValue; }
};

/// A token reward was granted through reward granting (service bus).
struct EventTokenApplied : EventBase {
    TokenType Type = TokenType::Eagle;
};

}  // namespace Tessarn
