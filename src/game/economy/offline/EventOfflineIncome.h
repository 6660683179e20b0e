#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// One offline payout; the save files write their "_backup" copies on it.
struct EventOfflineIncome : EventBase {
    float IncomeAmount = 0;
    float SpendingAmount = 0;
    float ResultAmount = 0;
};

/// The offline income window's video button asks to double the last payout (view bus).
struct EventRequestDoubleOfflineIncomeOffer : EventBase {};

/// A return to the game is settled (nothing was paid, or the offline window closed): the bundle
/// offers may show their windows now (view bus).
struct EventUnlockBundleViewService : EventBase {};

}  // namespace Tessarn
