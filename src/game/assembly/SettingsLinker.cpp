/*
 * Gives the rest of the game its access to the settings asset, and offers a start-up check that
 * fails with a logged error when the asset is absent.
 */
#include "game/assembly/SettingsLinker.h"

#include "engine/core/Log.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

SettingsLinker* Get::Settings() { return ResourceSettingsAsset<SettingsLinker>::Asset(); }

std::string Get::SettingsFileName() { return ResourceSettingsAsset<SettingsLinker>::FileName(); }

GameplaySettings* Get::Gameplay() {
    SettingsLinker* settings = Settings();
    // Points into the settings record itself, so it is null exactly when the record is.
    return settings ? &settings->Gameplay : nullptr;
}

bool SettingsReady() {
    if (Get::Settings()) return true;
    // The load has logged the cause; this names what it stops.
    engine::Log::Error("[Services] start-up stopped: the settings asset \"{}\" could not be loaded",
                       Get::SettingsFileName());
    return false;
}

}  // namespace Tessarn
