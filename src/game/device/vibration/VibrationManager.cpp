#include "game/device/vibration/VibrationManager.h"

#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {
platform::Preferences* Prefs() {
    return engine::Application::Exists() ? engine::Application::Current().Device().Prefs.get() : nullptr;
}

// The haptic tick of a device with a motor; the desktop has none.
void HapticFeedbackCall() {}
}  // namespace

// The preferences keep their values in memory, so the switch is read from them every time rather
// than cached beside them.
bool VibrationManager::IsVibrationEnable() {
    auto* prefs = Prefs();
    return !prefs || prefs->GetInt(VibrationKey, 1) == 1;
}

void VibrationManager::SetVibrationState(bool state) {
    if (auto* prefs = Prefs()) prefs->SetInt(VibrationKey, state ? 1 : 0);
}

void VibrationManager::HapticVibrate() {
    if (!IsVibrationEnable()) return;
    HapticFeedbackCall();
}

}  // namespace Tessarn
