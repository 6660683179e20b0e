#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class PiggyBankSceneView;

/// How the piggy bank's window was opened; analytics gets the name.
ENGINE_ENUM(PiggyBankOpenSource, std::int32_t, openByUser = 0, onAppStart = 1, onMaxFill = 2)

/// A reward asked for the piggy bank's payout (service bus).
struct EventPiggyBankRewarded : EventBase {};

/// View-bus request to show the piggy bank's window.
struct EventShowPiggyBank : EventBase {
    PiggyBankOpenSource OpenSource = PiggyBankOpenSource::openByUser;
    bool IsNotificationClicked = false;
};

/// The window's buy button was tapped (view bus).
struct EventRequestClaimPiggyBankReward : EventBase {};

/// Coins went into the bank (view bus).
struct EventPiggyBankFillIn : EventBase {
    bool IsFilledToMax = false;
};

/// The bank's availability was checked again (view bus).
struct EventPiggyBankFullnessChanged : EventBase {};

/// The location's pig came or went (view bus).
struct EventRegisterPiggyBankScene : EventBase {
    bool IsRegistering = false;
    engine::Ref<PiggyBankSceneView> SceneView;
};

}  // namespace Tessarn
