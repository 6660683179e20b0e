/*
 * Charges the running costs of a location's spending objects to the wallet. Ads objects are
 * charged together on the economy tick, while an object's own spending event charges it at once;
 * both paths go through HandleSpending, publish the amounts by kind and then take the coins. The
 * object pointers are not owned and are dropped on unload.
 */
#include "game/economy/income/PassiveSpendingSystem.h"

#include <cmath>

#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeEvents.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

void PassiveSpendingSystem::Init() {
    Subscribe<EventLocationUnloaded>(engine::Bind<&PassiveSpendingSystem::OnLocationUnloaded>(this));
    Subscribe<EventPeriodicSpendingObjectAdded>(engine::Bind<&PassiveSpendingSystem::OnSpendingObjectAdded>(this));
    Subscribe<EventEcoCalculationTime>(engine::Bind<&PassiveSpendingSystem::OnEcoCalculationTime>(this));
}

void PassiveSpendingSystem::ForeachSpendingObject(const std::function<void(IPeriodicMoneySpendingObject&)>& action) const {
    // The action must not add or remove spending objects, as that would invalidate the loop.
    for (IPeriodicMoneySpendingObject* object : _spendingObjects) action(*object);
}

void PassiveSpendingSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    // The buildings are freed only after the whole unload has been delivered, so they are still
    // alive here; after this nothing of ours points into them.
    for (IPeriodicMoneySpendingObject* object : _spendingObjects)
        object->OnCustomPeriodicSpending.Remove<&PassiveSpendingSystem::OnCustomPeriodicSpending>(this);
    _spendingObjects.clear();
}

void PassiveSpendingSystem::OnSpendingObjectAdded(const EventPeriodicSpendingObjectAdded& added) {
    if (!added.SpendingObject) return;
    _spendingObjects.push_back(added.SpendingObject);
    // Paired with the Remove on unload, which needs the object to be still in the list.
    added.SpendingObject->OnCustomPeriodicSpending.Add<&PassiveSpendingSystem::OnCustomPeriodicSpending>(this);
}

float PassiveSpendingSystem::HandleSpending(IPeriodicMoneySpendingObject& object, float customAmount,
                                            SpendingLookup& lookup) {
    const PeriodicMoneySpendingObjectType type = object.PeriodicSpendingType();
    float amount = 0;
    // The custom amount counts for Salary only. An Ads object that raises its event is charged its
    // current hour's spending, whatever amount it passed.
    if (type == PeriodicMoneySpendingObjectType::Salary) amount = customAmount;
    else if (type == PeriodicMoneySpendingObjectType::Ads) amount = object.GetCurrentHourSpending();
    object.OnPeriodicSpendingHandled();
    // A new kind starts at 0 and objects of one kind add up: ads of 20 and 30 give one entry of
    // 50.
    lookup[type] += amount;
    return amount;
}

void PassiveSpendingSystem::OnEcoCalculationTime(const EventEcoCalculationTime&) {
    if (IsPassiveSpendingDisabled) return;
    // Must be emptied first, since HandleSpending adds to existing entries and would carry over
    // the last tick's costs.
    _tickSpending.SpendingLookup.clear();
    float total = 0;
    for (IPeriodicMoneySpendingObject* object : _spendingObjects)
        if (object->PeriodicSpendingType() == PeriodicMoneySpendingObjectType::Ads)
            total += HandleSpending(*object, 0, _tickSpending.SpendingLookup);
    Publish(_tickSpending);
    TakeCoins(total);
}

void PassiveSpendingSystem::OnCustomPeriodicSpending(IPeriodicMoneySpendingObject* object, float amount) {
    if (!object || IsPassiveSpendingDisabled) return;
    // A record of its own, so a charge raised while a tick is being handled does not mix into the
    // tick's amounts.
    EventPassiveSpendingProduced spending;
    const float charged = HandleSpending(*object, amount, spending.SpendingLookup);
    Publish(spending);
    TakeCoins(charged);
}

void PassiveSpendingSystem::TakeCoins(float amount) {
    auto* wallet = Get::Service<CurrencySystem>();
    // A cost that is not a number, or below 0, would add coins or poison the balance.
    if (!wallet || !std::isfinite(amount) || amount <= 0) return;
    wallet->ModifyCurrency(CurrencyType::Soft, -amount, true);
}

}  // namespace Tessarn
