#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

/// The location list, in list order.
class LocationsCacheSystem : public Service {
public:
    void Init() override;

    const std::vector<engine::Shared<LocationInfo>>& CachedLocations() const { return _cachedLocations; }
    /// The record of `locationId`, or none.
    engine::Shared<LocationInfo> GetData(const std::string& locationId) const;
    /// The record after `locationId` in list order; none for the last or an unknown id.
    engine::Shared<LocationInfo> GetLocationNextTo(const std::string& locationId) const;

    /// Replaces the list (the loader of the location list fills it).
    void SetLocations(std::vector<engine::Shared<LocationInfo>> locations) { _cachedLocations = std::move(locations); }

private:
    std::vector<engine::Shared<LocationInfo>> _cachedLocations;
};

}  // namespace Tessarn
