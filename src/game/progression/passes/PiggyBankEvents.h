#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// How the piggy bank's window was opened; analytics gets the name.
ENGINE_ENUM(PiggyBankOpenSource, std::int32_t, openByUser = 0, onAppStart = 1, onMaxFill = 2)

/// A reward asked for the piggy bank's payout (service bus).
struct EventPiggyBankRewarded : EventBase {};

/// View-bus request to show the piggy bank's window.
struct EventShowPiggyBank : EventBase {
    PiggyBankOpenSource OpenSource = PiggyBankOpenSource::openByUser;
    bool IsNotificationClicked = false;
};

}  // namespace Tessarn
