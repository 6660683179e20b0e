#pragma once
#include <optional>
#include <set>
#include <string>

namespace Tessarn {
class LocationEconomy;
}

namespace content {

/// What a location's scene template says of its buildings.
struct SceneBuildings {
    std::optional<int> LocationIndex;
    std::set<std::string> ViewIds;
};

/// The building rules of one location economy file (`file` names it in every fault): ids,
/// levels, prices, times, the vault, the start levels and the kind of each record; with a scene,
/// its index and views; with `iconsRoot`, the icons of every kind folder that exists.
void CheckLocationBuildings(const std::string& file, const Tessarn::LocationEconomy& economy,
                            const std::optional<SceneBuildings>& scene, const std::string& iconsRoot);

/// Research ids repeated across locations are faults too: `seen` collects them file by file.
void CheckResearchIdsAcrossLocations(const std::string& file, const Tessarn::LocationEconomy& economy,
                                     std::set<std::string>& seen);

}  // namespace content
