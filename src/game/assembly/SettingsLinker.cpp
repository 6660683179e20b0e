#include "game/assembly/SettingsLinker.h"

#include "game/framework/services/Get.h"

namespace Tessarn {

SettingsLinker* Get::Settings() { return ResourceSettingsAsset<SettingsLinker>::Asset(); }

std::string Get::SettingsFileName() { return ResourceSettingsAsset<SettingsLinker>::FileName(); }

GameplaySettings* Get::Gameplay() {
    SettingsLinker* settings = Settings();
    return settings ? &settings->Gameplay : nullptr;
}

}  // namespace Tessarn
