#pragma once
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "game/framework/services/Service.h"
#include "game/presentation/icons/IconTypes.h"

namespace Tessarn {

struct EventProgressLoaded;

/// The building and building-upgrade icons, loaded once when the progress has been loaded.
class IconService : public Service {
public:
    static constexpr const char* kBuildingIconsPath = "Locations/IconsData/BuildingIcons";
    static constexpr const char* kBuildingUpgradeIconsPath = "Locations/IconsData/BuildingUpgradeIcons";

    void Init() override;
    /// Fills each table that is still empty.
    void LoadIcons();
    /// None, with a red line in the log, for an id without an icon.
    std::optional<Sprite> GetBuildingIcon(const std::string& iconId) const;
    std::optional<Sprite> GetBuildingUpgradeIcon(const std::string& iconId) const;
    const Sprite& BuildingIconForPanel() const { return _buildingIconForPanel; }

private:
    void OnProgressLoaded(const EventProgressLoaded& e) { (void)e, LoadIcons(); }

    tsl::ordered_map<std::string, Sprite> _buildingIcons;
    tsl::ordered_map<std::string, Sprite> _buildingUpgradeIcons;
    Sprite _buildingIconForPanel;
};

}  // namespace Tessarn
