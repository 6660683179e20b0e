#pragma once
#include <functional>
#include <vector>

#include "game/economy/income/PassiveIncomeEvents.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

struct EventLocationUnloaded;
struct EventEcoCalculationTime;
class IPeriodicMoneySpendingObject;

/// The running costs of the loaded location's spending buildings, taken on the economy tick.
class PassiveSpendingSystem : public Service {
public:
    /// Set by the tutorial: while true, the economy tick and the spending objects take no coins.
    bool IsPassiveSpendingDisabled = false;

    void Init() override;
    /// Calls `action` for each spending object, in the order they were announced.
    void ForeachSpendingObject(const std::function<void(IPeriodicMoneySpendingObject&)>& action) const;

private:
    using SpendingLookup = decltype(EventPassiveSpendingProduced::SpendingLookup);

    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void OnSpendingObjectAdded(const EventPeriodicSpendingObjectAdded& added);
    void OnEcoCalculationTime(const EventEcoCalculationTime& tick);
    void OnCustomPeriodicSpending(IPeriodicMoneySpendingObject* object, float amount);
    /// Charges one object into `lookup` and tells it so; returns the amount charged.
    static float HandleSpending(IPeriodicMoneySpendingObject& object, float customAmount, SpendingLookup& lookup);
    void TakeCoins(float amount);

    std::vector<IPeriodicMoneySpendingObject*> _spendingObjects;
    // Kept between ticks so that the tick's record reuses its storage instead of allocating.
    EventPassiveSpendingProduced _tickSpending;
};

}  // namespace Tessarn
