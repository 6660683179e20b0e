/*
 * Derives the length of a stay from the parking duration and the card bonus, and splits income in
 * two: the base amount is earned actively, the rest of the Income stat passively. ServiceDuration
 * follows ParkingDuration both when all stats are recalculated and when that one stat is modified.
 */
#include "game/world/buildings/ParkingBuilding.h"

#include <algorithm>

#include "game/economy/income/EarningsMultiplierService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardBonusService.h"

namespace Tessarn {

namespace building_detail {
// Defined in GenericBuilding.cpp and redeclared here, so the two signatures must stay the same.
float PassiveIncomeDivider();
}

void ParkingBuilding::InitBaseStats() { BaseStats[BuildingStatType::Income] += BuildingEconomy->BaseIncome; }

void ParkingBuilding::OnCreated() {
    Stats.KeyModified.Add(engine::Delegate<void(const BuildingStatType&, const float&)>::Unowned(
        [this](const BuildingStatType& stat, const float& value) {
            // Reacts to ParkingDuration only, so its own write to ServiceDuration does not set off
            // another round.
            if (stat == BuildingStatType::ParkingDuration) SetStatWhenChanged(BuildingStatType::ServiceDuration, StayFor(value));
        }));
}

float ParkingBuilding::StayFor(float duration) const {
    // A bonus of 0.25 turns a duration of 40 into 30; without the card service the duration is
    // unchanged.
    const float bonus = _cardBonus ? _cardBonus->GetBonusForBonusType(CardBonusType::ParkingSpeed) : 0.0f;
    // A bonus of more than the whole never makes a stay negative.
    return std::max(0.0f, 1 - bonus) * duration;
}

void ParkingBuilding::AdjustRecalculatedStats(StatMap& sums) const {
    sums[BuildingStatType::ServiceDuration] = StayFor(sums[BuildingStatType::ParkingDuration]);
}

void ParkingBuilding::TryRecalculateCardBonus() {
    RecalculateStats();
    Stats.ForceUpdate(BuildingStatType::ParkingDuration);
}

float ParkingBuilding::GetActiveIncome(bool) const { return BuildingEconomy->BaseIncome; }

float ParkingBuilding::GetPassiveIncomePerGameHour(bool ignoreBonuses) const {
    if (State() == BuildingState::Closed) return 0;
    float bonus = 0;
    if (_cardBonus) {
        bonus = _cardBonus->GetBonusForBonusType(CardBonusType::TotalIncome) +
                _cardBonus->GetBonusForBonusType(CardBonusType::ParkingIncome);
        if (Get::ViewVars().CurrentLocationType.Value() == LocationType::Regular)
            bonus += _cardBonus->GetBonusForBonusType(CardBonusType::PrestigeCardBonus);
    }
    const float multiplier = ignoreBonuses || !_earnings ? 1.0f : _earnings->CurrentEarningsMultiplier();
    // Takes out what InitBaseStats put in, since GetActiveIncome already pays it. With Income 148,
    // base 100, divider 24, bonus 0.5 and multiplier 2, the result is 1.5 * (48 / 24) * 2 = 6.
    // Ignoring bonuses drops only the multiplier, not the card bonuses.
    const float upgradesIncome = StatOrZero(BuildingStatType::Income) - BuildingEconomy->BaseIncome;
    return (bonus + 1) * (upgradesIncome / building_detail::PassiveIncomeDivider()) * multiplier;
}

}  // namespace Tessarn
