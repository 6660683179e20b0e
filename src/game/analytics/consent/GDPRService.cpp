#include "game/analytics/consent/GDPRService.h"

#include "engine/core/Application.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {
constexpr int kNotAnswered = -1;

platform::Preferences* Prefs() {
    auto& device = engine::Application::Current().Device();
    return device.Prefs.get();
}
}  // namespace

bool GDPRService::IsAnswered() const {
    auto* prefs = Prefs();
    return prefs && prefs->GetInt(kConsentKey, kNotAnswered) != kNotAnswered;
}

bool GDPRService::IsAccepted() const {
    auto* prefs = Prefs();
    return prefs && prefs->GetInt(kConsentKey, kNotAnswered) == 1;
}

void GDPRService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    if (IsAnswered()) {
        // UNBUILT: enables analytics with the stored answer
        return;
    }
    _lockInteger = &lockInteger;
    lockInteger = lockInteger.Value() + 1;
}

void GDPRService::Answer(bool accepted) {
    if (auto* prefs = Prefs()) prefs->SetInt(kConsentKey, accepted ? 1 : 0);
    // Only the first answer releases the start; the counter is not lowered twice.
    EventVariable<int>* lock = _lockInteger;
    _lockInteger = nullptr;
    if (lock) *lock = lock->Value() - 1;
}

}  // namespace Tessarn
