/*
 * Keeps the player's consent in the device preferences and derives from it whether analytics may
 * run. PreInit either enables analytics at once or raises the start-up counter and remembers it;
 * Accept later stores the consent and lowers that counter. Clicks on the prompt's text come in
 * through PointClick, which looks the link id up in a table of actions filled only when consent is
 * missing.
 */
#include "game/analytics/consent/GDPRService.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/analytics/consent/IDFACallService.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {
platform::Preferences* Prefs() {
    return engine::Application::Exists() ? engine::Application::Current().Device().Prefs.get() : nullptr;
}
}  // namespace

bool GDPRService::HasConsent() {
    auto* prefs = Prefs();
    // With no application or preferences the answer is no consent, so nothing is reported.
    if (!prefs) return false;
    // With the old key at 1 and the new one unset, the new key becomes 1 and the call returns
    // true. Later calls find it set and write nothing.
    if (prefs->GetInt(GDPR_KeyOLD, 0) == 1 && prefs->GetInt(GDPR_Key, 0) != 1) prefs->SetInt(GDPR_Key, 1);
    return prefs->GetInt(GDPR_Key, 0) == 1;
}

bool GDPRService::IsReportingAllowed() {
    if (!HasConsent()) return false;
    const auto* service = Get::Service<GDPRService>();
    // Before the service exists the stored consent decides alone; afterwards its flag must be on
    // too.
    return !service || service->IsAnalyticsEnabled();
}

void GDPRService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    _idfaCallService = Get::Service<IDFACallService>();
    URL_Terms_Of_Service = PrivacyPolicyAddress();
    if (HasConsent()) {
        EnableAnalytics();
        return;
    }
    // Points at the caller's counter, which must stay alive until Accept.
    _locker = &lockInteger;
    // A count lets several holders wait side by side: 2 becomes 3 here, and Accept takes back only
    // this one.
    lockInteger = lockInteger.Value() + 1;
    _actionsDictionary[kTermsLink] = engine::Bind<&GDPRService::OpenTermsOfService>(this);
    DisableAnalytics();
}

void GDPRService::Accept() {
    if (auto* prefs = Prefs()) prefs->SetInt(GDPR_Key, 1);
    // Only the first acceptance releases the start; the counter is never lowered twice.
    EventVariable<int>* lock = _locker;
    // Cleared before the counter changes, so an Accept called from one of the counter's listeners
    // finds null and does not lower it again.
    _locker = nullptr;
    if (lock) *lock = lock->Value() - 1;
    EnableAnalytics();
    if (_idfaCallService) _idfaCallService->GameRequestResult(true);
}

void GDPRService::SetAnalyticsEnabled(bool enabled) {
    _isAnalyticsEnabled = enabled;
    if (auto* social = Get::Service<FacebookService>()) social->SetAutoLogAppEventsEnabled(enabled);
}

void GDPRService::PointClick(const engine::Label& text, glm::vec2 pointer) {
    auto found = _actionsDictionary.find(text.LinkAt(pointer));
    if (found == _actionsDictionary.end() || !found->second.IsAlive()) return;
    found->second();
}

std::string GDPRService::PrivacyPolicyAddress() {
    const auto* settings = Get::Settings();
    const std::string address = settings ? settings->Gameplay.PrivacyPolicyUrl : std::string();
    // An unset address is returned quietly; only one that is set but not https gets the warning.
    if (address.empty() || platform::IsSecureWebAddress(address)) return address;
    engine::Log::Warning("[Consent] SettingsLinker Gameplay.PrivacyPolicyUrl \"{}\" is not an https address; no link is shown", address);
    return {};
}

void GDPRService::OpenTermsOfService() {
    // Checked again because the address is a public field that can change after PreInit.
    if (!platform::IsSecureWebAddress(URL_Terms_Of_Service) || !engine::Application::Exists()) return;
    if (auto* device = engine::Application::Current().Device().System.get()) device->OpenUrl(URL_Terms_Of_Service);
}

}  // namespace Tessarn
