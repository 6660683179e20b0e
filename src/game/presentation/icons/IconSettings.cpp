#include "game/presentation/icons/IconSettings.h"

#include "game/framework/config/SettingsLinker.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

const IconSettings* IconSettings::Current() {
    SettingsLinker* settings = Get::Settings();
    return settings ? &settings->IconSettings : nullptr;
}

std::string RewardBackground(const IconSettings* icons, std::optional<std::int32_t> type) {
    if (!icons) return {};
    for (const auto& pair : icons->RewardRarityBackgrounds)
        if (!type || pair.Type == *type) return pair.Icon;
    return {};
}

}  // namespace Tessarn
