/*
 * Computes the average income and spending per game hour of the built location, in total, per
 * object and per building. Events about buildings, bonuses and guests are bound to a
 * recalculation, which runs an income pass with bonuses, a base income pass and a spending pass.
 * The passes fill two dictionaries of object figures, whose listeners are told when each is
 * complete, and a lookup by building id that holds base income less spending. Unloading the
 * location empties all three.
 */
#include "game/economy/average/AverageEconomicsService.h"

#include <algorithm>

#include "game/characters/pets/PetEvents.h"
#include "game/economy/income/EarningsMultiplierService.h"
#include "game/economy/income/IPassiveIncomeObject.h"
#include "game/economy/income/IPeriodicMoneySpendingObject.h"
#include "game/economy/income/PassiveIncomeSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/framework/services/Get.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

// Objects are told apart by address alone. Setting a known object again replaces its figure and
// keeps the building recorded first, so an object has at most one entry.
void EconomyObjectFigures::Set(const void* object, Building* building, float perGameHour) {
    auto found = std::find_if(_entries.begin(), _entries.end(), [object](const Entry& e) { return e.Object == object; });
    if (found != _entries.end()) {
        found->PerGameHour = perGameHour;
        return;
    }
    _entries.push_back({object, building, perGameHour});
}

std::optional<float> EconomyObjectFigures::Find(const void* object) const {
    auto found = std::find_if(_entries.begin(), _entries.end(), [object](const Entry& e) { return e.Object == object; });
    if (found == _entries.end()) return std::nullopt;
    return found->PerGameHour;
}

namespace {
/// The whole object behind one of its interfaces, so that its interfaces share one entry.
template <class T>
const void* Identity(T& object) {
    // A cast to void gives the address of the most derived object. The interface subobjects of one
    // building can have different addresses, and using those would give the building several
    // entries.
    return dynamic_cast<const void*>(&object);
}

/// Hours a day that a service is open. An interval over midnight (its end before its start) and
/// one whose ends meet are open for what the clock test treats as open, not a negative span.
float OpenHoursPerDay(const GameDayTimeInterval& hours) {
    const float span = hours.HoursInterval();
    // A span of 12 stays 12, a span of -16 (22:00 to 6:00) becomes 8, and a span of 0 becomes 24.
    return span > 0 ? span : span + 24.0f;
}
}  // namespace

AverageEconomicsService::AverageEconomicsService()
    : IncomeObjectDictionary(engine::MakeShared<EconomyObjectFigures>()),
      SpendingObjectDictionary(engine::MakeShared<EconomyObjectFigures>()) {}

void AverageEconomicsService::Init() {
    Subscribe<EventLocationLoaded>(engine::Bind<&AverageEconomicsService::RecalculateOn<EventLocationLoaded>>(this));
    Subscribe<EventBuildingUpgraded>(engine::Bind<&AverageEconomicsService::RecalculateOn<EventBuildingUpgraded>>(this));
    Subscribe<EventBuildingEmployeesChanged>(
        engine::Bind<&AverageEconomicsService::RecalculateOn<EventBuildingEmployeesChanged>>(this));
    Subscribe<EventEarningsMultiplierChanged>(
        engine::Bind<&AverageEconomicsService::RecalculateOn<EventEarningsMultiplierChanged>>(this));
    Subscribe<EventCardBonusUpdated>(engine::Bind<&AverageEconomicsService::RecalculateOn<EventCardBonusUpdated>>(this));
    Subscribe<EventGuestCharacterCheckin>(
        engine::Bind<&AverageEconomicsService::RecalculateOn<EventGuestCharacterCheckin>>(this));
    Subscribe<EventGuestCharacterCheckout>(
        engine::Bind<&AverageEconomicsService::RecalculateOn<EventGuestCharacterCheckout>>(this));
    Subscribe<EventBuildingLoaded>(engine::Bind<&AverageEconomicsService::OnBuildingLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&AverageEconomicsService::OnLocationUnloaded>(this));
}

// The zero entry lets the passes add to this building later: LookupEntry finds entries but never
// creates one.
void AverageEconomicsService::OnBuildingLoaded(const EventBuildingLoaded& loaded) {
    _averageBuildingHourIncomeLookup.emplace(loaded.Id, 0.0f);  // keeps a figure it already holds
}

void AverageEconomicsService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // From here until new entries are made, GetBuildingHourIncome answers none instead of a figure
    // from the old location.
    _averageBuildingHourIncomeLookup.clear();
    // The buildings are freed after this delivery: the dictionaries must not keep pointing at them.
    IncomeObjectDictionary.Value()->Clear();
    SpendingObjectDictionary.Value()->Clear();
}

std::optional<float> AverageEconomicsService::GetBuildingHourIncome(const std::string& buildingId) const {
    auto found = _averageBuildingHourIncomeLookup.find(buildingId);
    if (found == _averageBuildingHourIncomeLookup.end()) return std::nullopt;
    return found->second;
}

// Asks the income system at the time of the call instead of using the totals of the last
// recalculation, so it needs no earlier pass. The argument has no effect.
float AverageEconomicsService::GetOfflineIncomePerGameHour(float) const {
    return IsLocationLoaded() ? LocationPassiveIncomePerGameHour() : 0.0f;
}

void AverageEconomicsService::TryRecalculate() {
    // While no location is built the earlier figures stay as they are and no listener is called.
    if (!IsLocationBuilt()) return;
    for (auto it = _averageBuildingHourIncomeLookup.begin(); it != _averageBuildingHourIncomeLookup.end(); ++it)
        it.value() = 0;
    // Must come before the passes: the view service creates its record on this event, and its
    // dictionary listeners return early while there is none.
    OnRecalculateStart();
    // The order of the passes matters. Take an open room that earns 10 an hour, 12 with bonuses,
    // and spends 48 a day. The first pass records 12 in the dictionary and the total, the second
    // adds 10 to the room's lookup entry, and the third takes off 48 / 24 = 2. The lookup ends at
    // 8, a base figure, while the dictionary keeps 12.
    IncomePass(false);
    IncomePass(true);
    SpendingPass();
    OnRecalculateEnd();
}

// Null for an object that is no building and for a building without an entry. The pointer leads
// into the map, so use it at once and do not keep it across an insertion.
float* AverageEconomicsService::LookupEntry(const Building* building) {
    if (!building) return nullptr;
    auto found = _averageBuildingHourIncomeLookup.find(building->BuildingId);
    return found == _averageBuildingHourIncomeLookup.end() ? nullptr : &found.value();
}

// Each pass hands its callbacks one reference, small enough for std::function to hold without
// allocating, so a recalculation over a built location allocates nothing.
struct AverageEconomicsService::Pass {
    AverageEconomicsService& Self;
    EconomyObjectFigures& Figures;
    bool Base = false;
    float Total = 0;
};

void AverageEconomicsService::IncomePass(bool base) {
    Pass pass{*this, *IncomeObjectDictionary.Value(), base};
    // The base pass leaves the dictionary alone, so the figures with bonuses survive it.
    if (!base) pass.Figures.Clear();
    ForeachIncomeObject([&pass](IPassiveIncomeObject& object) {
        const float hourly = object.GetPassiveIncomePerGameHour(pass.Base);
        pass.Total += hourly;
        auto* building = dynamic_cast<Building*>(&object);
        if (!pass.Base)
            pass.Figures.Set(Identity(object), building, hourly);
        else if (float* entry = pass.Self.LookupEntry(building))
            *entry += hourly;
    });
    ForeachBuilding([&pass](const std::string& id, Building& building) {
        const auto* service = dynamic_cast<const ServiceBuilding*>(&building);
        if (!service) return;
        // A service earns only while it is open, so its daily income spreads over its working hours.
        const float hourly = service->GetActiveIncome(pass.Base) / 24.0f * OpenHoursPerDay(service->BuildingEconomy ? service->BuildingEconomy->WorkingHours : GameDayTimeInterval{});
        pass.Total += hourly;
        if (!pass.Base) pass.Figures.Set(Identity(building), &building, hourly);
        // Assigned, not added: the base pass replaces what the bonus pass wrote here, and also
        // anything the loop above added for the same building. Spending therefore has to be taken
        // off after both income passes.
        pass.Self._averageBuildingHourIncomeLookup[id] = hourly;
    });
    if (base) {
        _currentBaseAverageIncomePerGameHour = pass.Total;
        return;
    }
    _currentAverageIncomePerGameHour = pass.Total;
    // The figures change in place behind the same shared pointer, so the event is forced. The base
    // pass has returned by now, so listeners hear of the income once per recalculation.
    IncomeObjectDictionary.ForceEvent();
}

void AverageEconomicsService::SpendingPass() {
    Pass pass{*this, *SpendingObjectDictionary.Value()};
    pass.Figures.Clear();
    ForeachSpendingObject([&pass](IPeriodicMoneySpendingObject& object) {
        auto* building = dynamic_cast<Building*>(&object);
        // A building costs nothing until it is open.
        if (building && building->State() != BuildingState::Open) return;
        const float hourly = object.GetAverageSpendingPerGameDay() / 24.0f;
        pass.Total += hourly;
        pass.Figures.Set(Identity(object), building, hourly);
        // An object that is no building, or has no entry, still counts in the total and the
        // dictionary.
        if (float* entry = pass.Self.LookupEntry(building)) *entry -= hourly;
    });
    SpendingObjectDictionary.ForceEvent();
    _currentAverageSpendingPerGameHour = pass.Total;
}

// ---- Sources ----

bool AverageEconomicsService::IsLocationBuilt() const {
    const auto* locations = Get::Service<LocationLoadService>();
    return locations && locations->IsLocationBuilt();
}

// Needs only a current location id, while TryRecalculate asks for a built location.
bool AverageEconomicsService::IsLocationLoaded() const {
    const auto* locations = Get::Service<LocationLoadService>();
    return locations && locations->CurrentLocationId().has_value();
}

float AverageEconomicsService::LocationPassiveIncomePerGameHour() const {
    const auto* income = Get::Service<PassiveIncomeSystem>();
    return income ? income->GetPassiveIncomePerGameHour(true) : 0.0f;
}

// Without the income system no object is visited, which leaves its share of the totals at zero;
// the two functions below act the same way for their sources.
void AverageEconomicsService::ForeachIncomeObject(const std::function<void(IPassiveIncomeObject&)>& action) const {
    if (const auto* income = Get::Service<PassiveIncomeSystem>()) income->ForeachPassiveIncomeObject(action);
}

void AverageEconomicsService::ForeachSpendingObject(
    const std::function<void(IPeriodicMoneySpendingObject&)>& action) const {
    if (const auto* spending = Get::Service<PassiveSpendingSystem>()) spending->ForeachSpendingObject(action);
}

void AverageEconomicsService::ForeachBuilding(const std::function<void(const std::string&, Building&)>& action) const {
    if (const auto* buildings = Get::Service<BuildingsSystem>()) buildings->ForeachBuilding(action);
}

}  // namespace Tessarn
