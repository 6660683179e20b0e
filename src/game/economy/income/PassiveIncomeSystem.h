#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/world/buildings/ManagementStatsSummaryData.h"

namespace Tessarn {

struct PetModel;
struct EventLocationLoaded;
struct EventLocationUnloaded;
struct EventPassiveIncomeObjectAdded;
struct EventPetAdopted;
struct EventEcoCalculationTime;
class IPassiveIncomeObject;

/// The loaded location's hourly passive income (earning buildings, adopted pets and a base
/// amount), paid one tick's share at a time on the economy tick, never beyond the vault cap.
class PassiveIncomeSystem : public Service {
public:
    void Init() override;

    /// The objects' income plus the adopted pets' and the base income, the last two as one whole number.
    float GetPassiveIncomePerGameHour(bool ignoreBonuses) const;
    /// The income of one economy tick for `incomePerGameHour`: scaled by the earnings multiplier
    /// and by the tick's share of a game hour.
    float OneTimeIncome(float incomePerGameHour) const;
    /// One tick's income of the location, with the pet's adoption income when a pet is given.
    float OneTimeAdoptionIncome(const engine::Shared<PetModel>& pet) const;
    /// Calls `action` for each earning object, in the order they were announced.
    void ForeachPassiveIncomeObject(const std::function<void(IPassiveIncomeObject&)>& action) const;
    void FillStatisticsSummaryData(ManagementStatsSummaryData& data) const;

private:
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void OnIncomeObjectAdded(const EventPassiveIncomeObjectAdded& added);
    void OnPetAdopted(const EventPetAdopted& adopted);
    void OnEcoCalculationTime(const EventEcoCalculationTime& tick);

    std::vector<IPassiveIncomeObject*> _incomeObjects;
    std::int32_t _currentAdoptedIncome = 0;
    std::int32_t _baseLocationIncome = 0;
};

}  // namespace Tessarn
