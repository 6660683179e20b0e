/*
 * Answers icon lookups on the settings tables by scanning them in order and taking the first
 * match. Unlike IconService, a matching entry with an empty picture is returned as found, and a
 * miss is not logged.
 */
#include "game/presentation/icons/IconSettings.h"

#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

const IconSettings* IconSettings::Current() {
    SettingsLinker* settings = Get::Settings();
    return settings ? &settings->IconSettings : nullptr;
}

std::optional<Sprite> IconSettings::GetServiceTypeIcon(BuildingType type) const {
    if (auto* loader = Get::Service<LocationLoadService>(); loader && loader->CurrentLocationId())
        if (const auto& location = loader->CurrentLocationInfo())
            for (const auto& entry : location->VolunteerSettings)
                if (entry.ServiceType == type) return entry.VolunteerIcon;
    // Also reached when a location is loaded but its volunteer settings have no entry for the
    // type.
    return EmployeeIcons.Get(type);
}

std::optional<Sprite> IconSettings::GetCurrencyIcon(CurrencyType type) const {
    for (const auto& pair : CurrencyIcons)
        if (pair.Type == type) return pair.Icon;
    return std::nullopt;
}

std::optional<Sprite> IconSettings::GetShopIcon(const std::string& id) const {
    for (const auto& pair : ShopIcons)
        if (pair.Id == id) return pair.Icon;
    return std::nullopt;
}

std::string RewardBackground(const IconSettings* icons, std::optional<std::int32_t> type) {
    if (!icons) return {};
    // With the pairs {1: a, 2: b}, no type gives a, type 2 gives b and type 3 gives an empty
    // string. The caller cannot tell a miss from a pair whose picture is empty.
    for (const auto& pair : icons->RewardRarityBackgrounds)
        if (!type || pair.Type == *type) return pair.Icon;
    return {};
}

}  // namespace Tessarn
