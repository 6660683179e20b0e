#pragma once
#include "game/economy/income/IActiveIncomeObject.h"
#include "game/world/buildings/GenericBuilding.h"

namespace Tessarn {

/// The location's parking area: a fixed active income, passive income from its upgrades, and a
/// stay that the card parking bonus shortens.
class ParkingBuilding : public GenericBuilding<ParkingBuildingEconomy, ParkingBuildingViewOrigin>,
                        public IActiveIncomeObject {
public:
    using GenericBuilding::GenericBuilding;

    float GetActiveIncome(bool ignoreBonuses) const override;
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const override;
    void TryRecalculateCardBonus() override;
    /// The stay at the parking for a parking duration of `duration`.
    float StayFor(float duration) const;

protected:
    void InitBaseStats() override;
    void OnCreated() override;
    void AdjustRecalculatedStats(StatMap& sums) const override;
};

}  // namespace Tessarn
