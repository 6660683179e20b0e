#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/world/buildings/ManagementStatsSummaryData.h"

namespace Tessarn {

struct PetModel;
class IPassiveIncomeObject;

/// The loaded location's hourly passive income (earning buildings, adopted pets and a base
/// amount), paid one tick's share at a time on the economy tick.
class PassiveIncomeSystem : public Service {
public:
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const {
        (void)ignoreBonuses;
        return 0;  // UNBUILT
    }
    /// The income of one economy tick for `incomePerGameHour`.
    float OneTimeIncome(float incomePerGameHour) const {
        (void)incomePerGameHour;
        return 0;  // UNBUILT
    }
    /// One tick's income of the location, with the pet's adoption income when a pet is given.
    float OneTimeAdoptionIncome(const engine::Shared<PetModel>& pet) const {
        (void)pet;
        return 0;  // UNBUILT
    }
    /// Calls `action` for each earning object of the location, in the order they were announced.
    void ForeachPassiveIncomeObject(const std::function<void(IPassiveIncomeObject&)>& action) const { (void)action; }  // UNBUILT
    void FillStatisticsSummaryData(ManagementStatsSummaryData& data) const {
        data.BaseIncome = _baseLocationIncome;
        data.AdopterIncome = _currentAdoptedIncome;
        data.EnvironmentIncome = 0;  // UNBUILT: the earning objects' income.
    }

private:
    float _currentAdoptedIncome = 0;
    float _baseLocationIncome = 0;
};

}  // namespace Tessarn
