#include "game/world/locations/LocationsCacheSystem.h"

namespace Tessarn {

void LocationsCacheSystem::Init() {
    Service::Init();
    // UNBUILT: reads the authored location list
}

engine::Shared<LocationInfo> LocationsCacheSystem::GetData(const std::string& locationId) const {
    for (const auto& info : _cachedLocations)
        if (info && info->Id == locationId) return info;
    return {};
}

engine::Shared<LocationInfo> LocationsCacheSystem::GetLocationNextTo(const std::string& locationId) const {
    for (std::size_t i = 0; i + 1 < _cachedLocations.size(); ++i)
        if (_cachedLocations[i] && _cachedLocations[i]->Id == locationId) return _cachedLocations[i + 1];
    return {};
}

}  // namespace Tessarn
