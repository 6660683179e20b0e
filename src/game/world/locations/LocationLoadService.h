#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/locations/LocationInfo.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

class BuildingsSystem;
class GameTimeService;
class LocationEconomy;
class LocationView;
class LocationsCacheSystem;
class ProgressValidationService;
struct LocationModel;
struct PlayerProgressData;

/// Loads one location at a time: its scene, its economy and its saved record.
class LocationLoadService : public Service {
public:
    void Init() override;

    /// The loaded location; none before the first load and between an unload and the next load.
    const std::optional<std::string>& CurrentLocationId() const { return _currentLocationId; }
    // The properties below keep the last location's values after an unload.
    const engine::Shared<LocationInfo>& CurrentLocationInfo() const { return _currentLocationInfo; }
    const engine::Shared<LocationEconomy>& CurrentLocationEconomy() const { return _currentLocationEconomy; }
    const engine::Shared<LocationModel>& CurrentLocationModel() const { return _currentLocationModel; }
    LocationView* CurrentLocationView() const { return _currentLocationView.TryGet(); }
    /// The distinct kinds of the economy's service buildings, taken once per load.
    const std::vector<BuildingType>& ServiceBuildingTypes() const { return _serviceBuildingTypes; }
    bool IsLocationLoaded() const { return _currentLocationId.has_value() && !_currentLocationId->empty(); }
    /// True when every building of the loaded location's economy exists.
    bool IsLocationBuilt() const;

    /// Unloads the current location, then loads `id` with its saved record (never none). A record
    /// missing from the list, a missing scene template or economy file is logged and nothing loads.
    void LoadLocation(const std::string& id, const engine::Shared<LocationModel>& model);
    void UnloadLocation();

    /// The start-up routine's load, once the progress is loaded: the saved active location, or the
    /// settings' start location when none or an empty one is saved, or the saved one is not in the
    /// list (logged; its saved record is kept). It is stored as the active location and loaded with
    /// its saved record, made when missing. `EventLocationLoaded` tells when it stands.
    void LoadActiveLocation();
    /// The same on a given progress and start location.
    void LoadActiveLocation(PlayerProgressData& progress, const std::string& startLocationId);

private:
    /// Whether the scene template of `info` exists under the assets; logs why not.
    static bool FindTemplate(const LocationInfo& info, std::string& path);
    static void SetViewLocation(const std::optional<std::string>& id, LocationType type);
    /// The new scene's view, or none (logged, and the scene destroyed) when its root has none.
    static LocationView* MakeView(const std::string& templatePath, const std::string& id);
    /// Validates the record of older saves and gives a first visit its start coins and state;
    /// true for a first visit.
    bool PrepareSavedRecord(LocationModel& model, const LocationEconomy& economy);

    LocationsCacheSystem* _cache = nullptr;
    BuildingsSystem* _buildings = nullptr;
    ProgressValidationService* _validation = nullptr;
    GameTimeService* _gameTime = nullptr;

    std::optional<std::string> _currentLocationId;
    engine::Shared<LocationInfo> _currentLocationInfo;
    engine::Shared<LocationEconomy> _currentLocationEconomy;
    engine::Shared<LocationModel> _currentLocationModel;
    engine::Ref<LocationView> _currentLocationView;
    engine::Ref<engine::GameObject> _currentLocationRoot;
    std::vector<BuildingType> _serviceBuildingTypes;
};

}  // namespace Tessarn
