#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The running costs of the loaded location's spending buildings, taken on the economy tick.
class PassiveSpendingSystem : public Service {
public:
    /// Set by the tutorial: while true, the economy tick and the spending objects take no coins.
    bool IsPassiveSpendingDisabled = false;
    // UNBUILT: the spending objects and the economy tick.
};

}  // namespace Tessarn
