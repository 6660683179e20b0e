#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/framework/time/TimeSpan.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

class GameTimeService;
class ServiceBuilding;
struct EventBuildingLoaded;
struct EventLocationUnloaded;

/// The location's service buildings by type, which of them are within their working hours, and
/// a working one of a type for a pet that needs it.
class ServiceBuildingsSystem : public Service {
public:
    ServiceBuildingsSystem();
    void Init() override;

    /// A random working building of `type` that is ready for visitors, or none.
    engine::Shared<ServiceBuilding> GetWorkingBuilding(BuildingType type) const;
    engine::Shared<ServiceBuilding> GetBuilding(BuildingType type) const;
    const std::vector<engine::Shared<ServiceBuilding>>& GetBuildings(BuildingType type) const;
    const std::vector<engine::Shared<ServiceBuilding>>& ServiceBuildings() const { return _serviceBuildings; }
    /// Moves every building into or out of its working hours for `gameTime`.
    void UpdateBuildingsActivity(TimeSpan gameTime);

private:
    void OnBuildingLoaded(const EventBuildingLoaded& loaded);
    void OnLocationUnloaded(const EventLocationUnloaded& unloaded);
    void OnGameTimeMinute(TimeSpan gameTime);

    std::vector<engine::Shared<ServiceBuilding>> _serviceBuildings;
    std::unordered_map<std::string, engine::Shared<ServiceBuilding>> _lookup;
    std::unordered_map<BuildingType, std::vector<engine::Shared<ServiceBuilding>>> _serviceTypeLookup;
    std::unordered_map<BuildingType, std::unordered_set<const ServiceBuilding*>> _workingServiceBuildings;
    std::optional<std::int64_t> _quarterHour;
    GameTimeService* _time = nullptr;
};

}  // namespace Tessarn
