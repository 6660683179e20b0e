#pragma once
#include <tsl/ordered_map.h>

#include <glm/vec3.hpp>

#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class IPassiveIncomeObject;

/// An economy tick's income reached the wallet; `Income` is the actual change of the coin balance
/// (0 when the vault is full). Service bus.
struct EventPassiveIncomeProduced : EventBase {
    float Income = 0;
};

/// A building of the loaded location earns coins (service bus). The object lives until the
/// location's unload has been delivered to every listener.
struct EventPassiveIncomeObjectAdded : EventBase {
    IPassiveIncomeObject* IncomeObject = nullptr;
};

/// A building of the loaded location spends coins (service bus); lives as long as above.
struct EventPeriodicSpendingObjectAdded : EventBase {
    IPeriodicMoneySpendingObject* SpendingObject = nullptr;
};

/// What a tick or a custom spending charged, by kind (service bus).
struct EventPassiveSpendingProduced : EventBase {
    tsl::ordered_map<PeriodicMoneySpendingObjectType, float> SpendingLookup;
};

/// Show a floating "+amount" label at a world position (view bus).
struct EventRequestIncomeWorldAnimation : EventBase {
    glm::vec3 Position{0.0f};
    float Amount = 0;
    float Duration = 1;
};

}  // namespace Tessarn
