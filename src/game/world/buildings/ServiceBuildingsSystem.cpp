/*
 * Groups the location's service buildings by type and tracks which are within working hours.
 * Buildings enter as they load and are checked at once; afterwards the game clock triggers a new
 * check when the quarter hour changes. Visitors' requests are answered from these groups.
 * Unloading the location empties them, ready for the next one.
 */
#include "game/world/buildings/ServiceBuildingsSystem.h"

#include <cmath>

#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/locations/LocationEvents.h"

namespace Tessarn {

namespace {

constexpr double kMinutesPerUpdate = 15;

}  // namespace

ServiceBuildingsSystem::ServiceBuildingsSystem() {
    for (const auto& [name, value] : engine::EnumOf<BuildingType>().Members) {
        // Indexing alone creates an empty entry, so both maps hold each BuildingType member from
        // the start.
        _serviceTypeLookup[static_cast<BuildingType>(value)];
        _workingServiceBuildings[static_cast<BuildingType>(value)];
    }
}

void ServiceBuildingsSystem::Init() {
    using Self = ServiceBuildingsSystem;
    _time = Get::Service<GameTimeService>();
    if (_time) _time->OnGameTimeMinute.Add(engine::Bind<&Self::OnGameTimeMinute>(this));
    Subscribe<EventBuildingLoaded>(engine::Bind<&Self::OnBuildingLoaded>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&Self::OnLocationUnloaded>(this));
}

void ServiceBuildingsSystem::OnBuildingLoaded(const EventBuildingLoaded& loaded) {
    auto service = loaded.Building.Cast<ServiceBuilding>();
    if (!service) return;
    _serviceTypeLookup[service->ServiceType].push_back(service);
    _serviceBuildings.push_back(service);
    _lookup[loaded.Id] = service;
    // Checked right away, since the next clock-driven check may be most of a quarter hour off.
    // Without a time service a default TimeSpan stands in for the clock.
    UpdateBuildingsActivity(_time ? _time->GameTime() : TimeSpan{});
}

void ServiceBuildingsSystem::OnLocationUnloaded(const EventLocationUnloaded&) {
    _serviceBuildings.clear();
    _lookup.clear();
    for (auto& [type, list] : _serviceTypeLookup) list.clear();
    // This set holds raw pointers while the lists above hold the shared references, so both must
    // be emptied together or the set could keep dangling entries.
    for (auto& [type, set] : _workingServiceBuildings) set.clear();
    // With no quarter remembered, the next minute event runs a check even if it falls in the same
    // quarter as the last one.
    _quarterHour.reset();
}

void ServiceBuildingsSystem::OnGameTimeMinute(TimeSpan gameTime) {
    // A frame may pass several minutes at once, so the quarter is compared, not the minute.
    const auto quarter = static_cast<std::int64_t>(std::floor(gameTime.TotalMinutes() / kMinutesPerUpdate));
    // Minutes 600 to 614 all give quarter 40 and cause one check. A jump from 605 to 640 goes from
    // 40 to 42 and still causes a single check, at the latest time.
    if (_quarterHour == quarter) return;
    _quarterHour = quarter;
    UpdateBuildingsActivity(gameTime);
}

void ServiceBuildingsSystem::UpdateBuildingsActivity(TimeSpan gameTime) {
    for (auto& [type, buildings] : _serviceTypeLookup) {
        auto& working = _workingServiceBuildings[type];
        for (const auto& building : buildings) {
            if (building->BuildingEconomy->WorkingHours.IsInInterval(gameTime)) {
                // Repeating this for a building that is already working leaves the set unchanged.
                working.insert(building.Get());
                building->SetIsWorking(true);
            } else if (working.erase(building.Get()) > 0) {
                // Reached only if the building was in the set, so closing is published once per
                // change from working to not working, and not for a building that loads outside
                // its hours. The flag is cleared first, so the event goes out with the building
                // already marked as closed.
                building->SetIsWorking(false);
                Publish(EventBuildingClosed{.Building = building});
            }
        }
    }
}

engine::Shared<ServiceBuilding> ServiceBuildingsSystem::GetWorkingBuilding(BuildingType type) const {
    auto working = _workingServiceBuildings.find(type);
    if (working == _workingServiceBuildings.end() || working->second.empty()) return {};
    return CollectionExtensions::GetRandom<engine::Shared<ServiceBuilding>>(
        GetBuildings(type), [&](const engine::Shared<ServiceBuilding>& building) {
            // Being within working hours is not enough; the building must also be open and ready,
            // which is asked at the moment of the call.
            return working->second.contains(building.Get()) && building->IsOpenAndReadyForInteractions();
        });
}

engine::Shared<ServiceBuilding> ServiceBuildingsSystem::GetBuilding(BuildingType type) const {
    const auto& list = GetBuildings(type);
    // The first one loaded of this type, whether or not it is working now.
    return list.empty() ? engine::Shared<ServiceBuilding>{} : list.front();
}

const std::vector<engine::Shared<ServiceBuilding>>& ServiceBuildingsSystem::GetBuildings(BuildingType type) const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<engine::Shared<ServiceBuilding>> kNone;
    auto found = _serviceTypeLookup.find(type);
    return found == _serviceTypeLookup.end() ? kNone : found->second;
}

}  // namespace Tessarn
