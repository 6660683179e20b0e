/*
 * Turns the economy's base figures and upgrade levels into a service building's income and service
 * duration. The duration is derived from the speed bonus: a stat listener and the recount hook
 * both go through ServiceDurationFor, so the two paths agree. A finished service multiplies the
 * current income by the use-place's bonus and pays it into the wallet.
 */
#include "game/world/buildings/ServiceBuilding.h"

#include <algorithm>
#include <cmath>

#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/wallet/CurrencySystem.h"

namespace Tessarn {

void ServiceBuilding::SetIsWorking(bool working) {
    _isWorking = working;
    ViewOrigin->IsWorking.SetValue(working);
}

void ServiceBuilding::InitBaseStats() {
    // These add to what the map already holds, so running this twice on the same map would count
    // the base figures twice.
    BaseStats[BuildingStatType::Income] += BuildingEconomy->BaseIncome;
    BaseStats[BuildingStatType::ServiceDuration] += BuildingEconomy->BaseServiceDuration;
    BaseStats[BuildingStatType::CleanDuration] += BuildingEconomy->BaseCleanDuration;
}

void ServiceBuilding::InitEconomy() {
    GenericBuilding::InitEconomy();
    ViewOrigin->WorkingHours = BuildingEconomy->WorkingHours;
}

void ServiceBuilding::OnCreated() {
    ServiceType = BuildingEconomy->Type;
    ViewOrigin->ServiceType = ServiceType;
    Stats.KeyModified.Add(engine::Delegate<void(const BuildingStatType&, const float&)>::Unowned(
        [this](const BuildingStatType& stat, const float& value) {
            // Only the speed bonus is acted on; writing the duration from here therefore does not
            // start another round.
            if (stat == BuildingStatType::BonusServiceSpeed) SetStatWhenChanged(BuildingStatType::ServiceDuration, ServiceDurationFor(value));
        }));
    Stats.ForceUpdate(BuildingStatType::BonusServiceSpeed);
}

float ServiceBuilding::ServiceDurationFor(float bonus) const {
    // The largest reachable bonus is the sum over each upgrade's last level. With base 10 and top
    // bonuses 30 and 20, a bonus of 25 is a share of 0.5 and gives (1 - 0.5 * 0.8) * 10 = 6; the
    // full 50 gives 2, the shortest possible.
    float maxBonus = 0;
    for (const auto& upgrade : BuildingEconomy->Upgrades)
        if (!upgrade.Levels.empty()) maxBonus += upgrade.Levels.back().Stats.Get(BuildingStatType::BonusServiceSpeed).value_or(0);
    const float base = BuildingEconomy->BaseServiceDuration;
    // Without any speed upgrade there is nothing to share out: the base duration holds.
    if (!(maxBonus > 0)) return base;
    const float share = std::clamp(bonus / maxBonus, 0.0f, 1.0f);
    // std::clamp lets NaN through, so it has to be caught after the clamp.
    if (std::isnan(share)) return base;
    return (1 - share * kMostServiceSpeedUp) * base;
}

void ServiceBuilding::AdjustRecalculatedStats(StatMap& sums) const {
    // The duration follows the speed rule after every recount, not the plain sum of the levels.
    sums[BuildingStatType::ServiceDuration] = ServiceDurationFor(sums[BuildingStatType::BonusServiceSpeed]);
}

void ServiceBuilding::TryRecalculateCardBonus() {
    RecalculateStats();
    Stats.ForceUpdate(BuildingStatType::BonusServiceSpeed);
}

float ServiceBuilding::GetActiveIncome(bool ignoreBonuses) const {
    const float multiplier = ignoreBonuses || !_earnings ? 1.0f : _earnings->CurrentEarningsMultiplier();
    return StatOrZero(BuildingStatType::Income) * multiplier;
}

float ServiceBuilding::SuccessfulUseAction(InteractableObjectActionType lastAction, float interactionBonus) {
    if (lastAction == InteractableObjectActionType::Play) return 0;
    // Income 20 with an earnings multiplier of 1.5 and an interaction bonus of 2 pays 60. The
    // amount is returned even when there is no wallet to credit.
    const float amount = GetActiveIncome(false) * interactionBonus;
    if (_currency) _currency->ModifyCurrency(CurrencyType::Soft, amount, true);
    return amount;
}

}  // namespace Tessarn
