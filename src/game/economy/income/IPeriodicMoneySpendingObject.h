#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/core/Multicast.h"

namespace Tessarn {

/// How a spending object is charged: `Ads` on every economy tick, `Salary` only when the object
/// raises its custom spending.
ENGINE_ENUM(PeriodicMoneySpendingObjectType, std::int32_t, Ads = 0, Salary = 1)

/// Something of the loaded location that costs coins while it runs.
class IPeriodicMoneySpendingObject {
public:
    virtual ~IPeriodicMoneySpendingObject() = default;

    /// (object, amount): the object asks to be charged `amount` now.
    engine::Multicast<IPeriodicMoneySpendingObject*, float> OnCustomPeriodicSpending;

    virtual PeriodicMoneySpendingObjectType PeriodicSpendingType() const = 0;
    /// What one economy tick charges.
    virtual float GetCurrentHourSpending() const = 0;
    virtual float GetAverageSpendingPerGameDay() const = 0;
    /// Called after the object was charged.
    virtual void OnPeriodicSpendingHandled() = 0;
};

}  // namespace Tessarn
