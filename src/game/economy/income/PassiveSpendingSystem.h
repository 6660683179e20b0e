#pragma once
#include <functional>

#include "game/framework/services/Service.h"

namespace Tessarn {

class IPeriodicMoneySpendingObject;

/// The running costs of the loaded location's spending buildings, taken on the economy tick.
class PassiveSpendingSystem : public Service {
public:
    /// Set by the tutorial: while true, the economy tick and the spending objects take no coins.
    bool IsPassiveSpendingDisabled = false;
    /// Calls `action` for each spending object of the location, in the order they were announced.
    void ForeachSpendingObject(const std::function<void(IPeriodicMoneySpendingObject&)>& action) const { (void)action; }  // UNBUILT
    // UNBUILT: the spending objects and the economy tick.
};

}  // namespace Tessarn
