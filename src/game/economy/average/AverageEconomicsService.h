#pragma once
#include <tsl/ordered_map.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/values/EventVariable.h"

namespace Tessarn {

class Building;
class IPassiveIncomeObject;
class IPeriodicMoneySpendingObject;
struct EventBuildingLoaded;
struct EventLocationUnloaded;

/// Hourly figures of a location's earning or spending objects, in the order each object was first
/// entered. An object is known by its own address whichever of its interfaces entered it, so a
/// building that both earns passively and serves guests has one entry.
class EconomyObjectFigures {
public:
    struct Entry {
        const void* Object = nullptr;
        /// The object as a building; none for an object that is not one.
        Building* AsBuilding = nullptr;
        float PerGameHour = 0;
    };

    void Set(const void* object, Building* building, float perGameHour);
    std::optional<float> Find(const void* object) const;
    /// Forgets every entry; the room stays, so refilling allocates nothing.
    void Clear() { _entries.clear(); }
    std::size_t Size() const { return _entries.size(); }
    std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

/// The loaded location's average hourly income and spending, per building and in total, worked
/// out again whenever something that changes them happens. It reads the location's earning and
/// spending objects and its service buildings.
class AverageEconomicsService : public Service {
public:
    AverageEconomicsService();

    void Init() override;

    /// Works every figure out again; nothing happens until every building of the location exists.
    void TryRecalculate();
    /// The building's net income per game hour without bonuses; none for an id it does not hold.
    std::optional<float> GetBuildingHourIncome(const std::string& buildingId) const;
    /// The location's passive income per game hour without bonuses; 0 while no location is loaded.
    float GetOfflineIncomePerGameHour(float gameHours) const;

    /// Total hourly income with bonuses.
    float CurrentAverageIncomePerGameHour() const { return _currentAverageIncomePerGameHour; }
    /// Total hourly income without bonuses.
    float CurrentBaseAverageIncomePerGameHour() const { return _currentBaseAverageIncomePerGameHour; }
    float CurrentAverageSpendingPerGameHour() const { return _currentAverageSpendingPerGameHour; }

    /// Changed in place and announced with ForceEvent after each recalculation.
    EventVariable<engine::Shared<EconomyObjectFigures>> IncomeObjectDictionary;
    EventVariable<engine::Shared<EconomyObjectFigures>> SpendingObjectDictionary;
    engine::Multicast<> OnRecalculateStart;
    engine::Multicast<> OnRecalculateEnd;

protected:
    // Tests of the services that read the figures set them directly.
    friend struct AverageEconomicsFigures;

    // Where the figures come from: the location and its income, spending and building registries.
    virtual bool IsLocationBuilt() const;
    virtual bool IsLocationLoaded() const;
    virtual float LocationPassiveIncomePerGameHour() const;
    virtual void ForeachIncomeObject(const std::function<void(IPassiveIncomeObject&)>& action) const;
    virtual void ForeachSpendingObject(const std::function<void(IPeriodicMoneySpendingObject&)>& action) const;
    virtual void ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const;

private:
    struct Pass;
    template <class T>
    void RecalculateOn(const T&) {
        TryRecalculate();
    }
    void OnBuildingLoaded(const EventBuildingLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void IncomePass(bool base);
    void SpendingPass();
    float* LookupEntry(const Building* building);

    tsl::ordered_map<std::string, float> _averageBuildingHourIncomeLookup;
    float _currentAverageIncomePerGameHour = 0;
    float _currentBaseAverageIncomePerGameHour = 0;
    float _currentAverageSpendingPerGameHour = 0;
};

}  // namespace Tessarn
