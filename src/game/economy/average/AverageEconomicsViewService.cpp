/*
 * Converts hourly economics figures into the per-day record that the interface reads. Init
 * attaches to the average economics service, whose start event makes sure that a record exists.
 * The dictionary events then fill in income and salaries, and the end event computes the balance
 * and announces the record.
 */
#include "game/economy/average/AverageEconomicsViewService.h"

#include "engine/core/Guarded.h"
#include "game/economy/average/AverageEconomicsService.h"
#include "game/economy/average/ViewAverageEconomics.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/RoomBuilding.h"
#include "game/world/buildings/ServiceBuilding.h"

namespace Tessarn {

namespace {
constexpr float kHoursPerDay = 24.0f;

// Null until the first recalculation creates the record, so each user has to test it.
ViewAverageEconomics* Record() { return Get::ViewVars().AverageEconomics.Value().TryGet(); }
}  // namespace

void AverageEconomicsViewService::Init() {
    if (auto* average = Get::Service<AverageEconomicsService>()) Listen(*average);
}

void AverageEconomicsViewService::Listen(AverageEconomicsService& average) {
    _averageEconomics = &average;
    average.OnRecalculateStart.Add<&AverageEconomicsViewService::OnRecalculateStart>(this);
    average.OnRecalculateEnd.Add<&AverageEconomicsViewService::OnRecalculateEnd>(this);
    average.IncomeObjectDictionary.AddListener(engine::Bind<&AverageEconomicsViewService::OnIncomeChanged>(this), true);
    average.SpendingObjectDictionary.AddListener(engine::Bind<&AverageEconomicsViewService::OnSpendingChanged>(this), true);
}

void AverageEconomicsViewService::OnRecalculateStart() {
    // An existing record is kept and updated in place.
    if (Record()) return;
    engine::Guarded("AverageEconomics", "a listener of the daily figures failed",
                    [] { Get::ViewVars().AverageEconomics.SetValue(engine::MakeShared<ViewAverageEconomics>()); });
}

void AverageEconomicsViewService::OnIncomeChanged(const engine::Shared<EconomyObjectFigures>& income) {
    ViewAverageEconomics* view = Record();
    if (!view || !income) return;
    // The figures below are sums, so they restart from zero on each event. The map is emptied too,
    // or a service type that has gone would keep its old figure.
    view->RoomsIncomePerDay = 0;
    view->ServicesIncomePerDay = 0;
    view->ParkingIncomePerDay = 0;
    view->SeparateServicesIncomePerDay.clear();
    for (const auto& entry : *income) {
        const Building* building = entry.AsBuilding;
        // An entry without a building passes this test but matches none of the casts below, since
        // a dynamic_cast of null gives null.
        if (!entry.Object || (building && building->State() == BuildingState::Closed)) continue;
        const float daily = entry.PerGameHour * kHoursPerDay;
        if (dynamic_cast<const RoomBuilding*>(building)) {
            view->RoomsIncomePerDay += daily;
        } else if (const auto* service = dynamic_cast<const ServiceBuilding*>(building)) {
            // The per-type figure is the last building of the type; the services total sums them all.
            view->ServicesIncomePerDay += daily;
            view->SeparateServicesIncomePerDay[service->ServiceType] = daily;
        } else if (dynamic_cast<const ParkingBuilding*>(building)) {
            view->ParkingIncomePerDay = daily;
        }
    }
}

// Only service buildings count as salaries. Other spending shows up in the daily balance alone,
// which uses the full total.
void AverageEconomicsViewService::OnSpendingChanged(const engine::Shared<EconomyObjectFigures>& spending) {
    ViewAverageEconomics* view = Record();
    if (!view || !spending) return;
    float salaries = 0;
    for (const auto& entry : *spending)
        if (dynamic_cast<const ServiceBuilding*>(entry.AsBuilding)) salaries += entry.PerGameHour * kHoursPerDay;
    view->SalarySpendingPerDay = salaries;
}

void AverageEconomicsViewService::OnRecalculateEnd() {
    ViewAverageEconomics* view = Record();
    const auto* average = _averageEconomics.TryGet();
    if (!view || !average) return;
    // Computed at the end event, when both totals of this recalculation are stored. Income of 50
    // and spending of 30 an hour give 20 * 24 = 480 a day.
    view->DailyBalance =
        (average->CurrentAverageIncomePerGameHour() - average->CurrentAverageSpendingPerGameHour()) * kHoursPerDay;
    // The record was changed in place, so the event is forced to tell the listeners.
    engine::Guarded("AverageEconomics", "a listener of the daily figures failed",
                    [] { Get::ViewVars().AverageEconomics.ForceEvent(); });
}

}  // namespace Tessarn
