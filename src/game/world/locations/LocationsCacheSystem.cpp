/*
 * Reads the ordered location list from a designer JSON file at start-up and answers lookups by id.
 * Init drops empty entries before handing the list to SetLocations. Both lookups walk that one
 * vector from the front, so the first record with a matching id wins and the order in the file
 * decides which location follows which.
 */
#include "game/world/locations/LocationsCacheSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/economy/files/DesignerData.h"

namespace Tessarn {

namespace {
constexpr std::string_view kListPath = "Locations/GlobalLocationData";
}

void LocationsCacheSystem::Init() {
    Service::Init();
    DesignerFileStatus status = DesignerFileStatus::Missing;
    auto data = ReadDesignerFile<GlobalLocationData>(engine::InstallResources(engine::Application::Current()),
                                                     kListPath, &status);
    if (!data) {
        // Only a missing file is reported here; after any other failed read this method empties
        // the list without a message.
        if (status == DesignerFileStatus::Missing) engine::Log::Error("[Locations] {}.json: no location list", kListPath);
        _cachedLocations.clear();
        return;
    }
    std::vector<engine::Shared<LocationInfo>> locations;
    for (std::size_t i = 0; i < data->Locations.size(); ++i) {
        if (data->Locations[i]) {
            locations.push_back(data->Locations[i]);
        } else {
            engine::Log::Error("[Locations] {}.json: /Locations/{} is empty; skipped", kListPath, i);
        }
    }
    SetLocations(std::move(locations));
}

engine::Shared<LocationInfo> LocationsCacheSystem::GetData(const std::string& locationId) const {
    for (const auto& info : _cachedLocations)
        if (info && info->Id == locationId) return info;
    return {};
}

engine::Shared<LocationInfo> LocationsCacheSystem::GetLocationNextTo(const std::string& locationId) const {
    // The bound leaves the last record out because nothing follows it: with three records only
    // indices 0 and 1 are compared, and a match at 1 returns record 2.
    for (std::size_t i = 0; i + 1 < _cachedLocations.size(); ++i)
        if (_cachedLocations[i] && _cachedLocations[i]->Id == locationId) return _cachedLocations[i + 1];
    return {};
}

}  // namespace Tessarn
