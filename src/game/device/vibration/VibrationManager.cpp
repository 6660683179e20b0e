#include "game/device/vibration/VibrationManager.h"

#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {
constexpr const char* kPreference = "Vibration";

platform::Preferences* Prefs() {
    return engine::Application::Exists() ? engine::Application::Current().Device().Prefs.get() : nullptr;
}
}  // namespace

bool VibrationManager::IsVibrationEnable() {
    auto* prefs = Prefs();
    return !prefs || prefs->GetInt(kPreference, 1) == 1;
}

void VibrationManager::SetVibrationState(bool state) {
    if (auto* prefs = Prefs()) prefs->SetInt(kPreference, state ? 1 : 0);
}

void VibrationManager::HapticVibrate() {}

}  // namespace Tessarn
