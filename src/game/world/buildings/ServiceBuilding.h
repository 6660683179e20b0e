#pragma once
#include "game/economy/income/IActiveIncomeObject.h"
#include "game/world/buildings/GenericBuilding.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

/// A building where pets are looked after: it has working hours, a service duration that its
/// upgrades shorten, and pays coins for every pet served.
class ServiceBuilding : public GenericBuilding<ServiceBuildingEconomy, ServiceBuildingViewOrigin>,
                        public IActiveIncomeObject {
public:
    using GenericBuilding::GenericBuilding;

    /// The share of the base duration that every upgrade at its top saves.
    static constexpr float kMostServiceSpeedUp = 0.8f;

    Tessarn::BuildingType ServiceType = BuildingType::Reception;
    bool IsWorking() const { return _isWorking; }
    void SetIsWorking(bool working);

    float GetActiveIncome(bool ignoreBonuses) const override;
    void TryRecalculateCardBonus() override;
    /// A pet finished being served here by `lastAction` at a use-place paying `interactionBonus`
    /// times the income: every service but play pays. Returns the coins paid, for the pet's label.
    float SuccessfulUseAction(InteractableObjectActionType lastAction, float interactionBonus);
    void SupplyBuildingWithVolunteer() { ViewOrigin->HaveWorkingVolunteer.SetValue(true); }
    void RemoveVolunteerFromBuilding() { ViewOrigin->HaveWorkingVolunteer.SetValue(false); }
    /// The service duration for a service-speed bonus of `bonus`.
    float ServiceDurationFor(float bonus) const;

protected:
    void InitBaseStats() override;
    void InitEconomy() override;
    void OnCreated() override;
    void AdjustRecalculatedStats(StatMap& sums) const override;

private:
    bool _isWorking = false;
};

}  // namespace Tessarn
