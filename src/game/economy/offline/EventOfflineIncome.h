#pragma once
#include "game/framework/events/EventBase.h"

namespace Tessarn {

/// One offline payout; the save files write their "_backup" copies on it.
struct EventOfflineIncome : EventBase {
    float IncomeAmount = 0;
    float SpendingAmount = 0;
    float ResultAmount = 0;
};

}  // namespace Tessarn
