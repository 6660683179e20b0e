#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// Fills the piggy bank from the coins the player spends, offers it for sale and pays it out.
class PiggyBankService : public Service {
public:
    /// Whether the bank is filled enough to be bought.
    bool IsPurchaseAvailable() const { return false; }  // UNBUILT: the bank's fill
};

}  // namespace Tessarn
