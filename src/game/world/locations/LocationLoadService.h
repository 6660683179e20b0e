#pragma once
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

struct LocationModel;

/// Loads one location at a time: its scene, its economy and its saved record.
class LocationLoadService : public Service {
public:
    /// The loaded location; none before the first load and between an unload and the next load.
    const std::optional<std::string>& CurrentLocationId() const { return _currentLocationId; }
    const engine::Shared<LocationInfo>& CurrentLocationInfo() const { return _currentLocationInfo; }
    /// True when every building of the loaded location's economy exists.
    bool IsLocationBuilt() const;

    /// Unloads the current location, then loads `id` with its saved record.
    void LoadLocation(const std::string& id, const engine::Shared<LocationModel>& model);
    void UnloadLocation();

private:
    std::optional<std::string> _currentLocationId;
    engine::Shared<LocationInfo> _currentLocationInfo;
};

}  // namespace Tessarn
