/*
 * Simulates a social-network session on top of one device preference. PreInit marks the outlet as
 * initialised and takes the consent, then Init copies the advertiser-tracking flag. A login runs
 * from LoginToFacebook to the sign-in card and back through AuthCallback. Success and logout each
 * change the preference before raising LoginStatusChanged, so a listener that asks IsLoggedIn
 * reads the new state.
 */
#include "game/analytics/outlets/FacebookService.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/EngineTimeService.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/GameStatisticService.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {
// Null without an application or device preferences; IsLoggedIn is then false and a login is not
// kept.
platform::Preferences* Prefs() {
    return engine::Application::Exists() ? engine::Application::Current().Device().Prefs.get() : nullptr;
}
}  // namespace

void FacebookService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    if (!_initialized) OnInitComplete();
}

void FacebookService::OnInitComplete() {
    _initialized = true;
    const auto* consent = Get::Service<GDPRService>();
    // Without a consent service, logging stays off.
    _autoLogAppEvents = consent && consent->IsAnalyticsEnabled();
}

void FacebookService::Init() {
    if (!_initialized) return;
    if (auto* statistics = Get::Service<GameStatisticService>())
        _advertiserTracking = statistics->GeneralStatistic().IsAdvertiseTrackingEnabled;
}

void FacebookService::OnApplicationPause(bool isPaused) {
    // Once initialised, a resume leaves the logging flag as SetAutoLogAppEventsEnabled last put
    // it.
    if (isPaused || _initialized) return;
    OnInitComplete();
}

void FacebookService::OnHideGame(bool hidden) {
    if (auto* time = Get::Service<EngineTimeService>()) time->TogglePause(hidden, this);
}

// Read every time: the preferences keep their values in memory.
bool FacebookService::IsLoggedIn() const {
    const auto* prefs = Prefs();
    return prefs && prefs->GetInt(SessionKey, 0) == 1;
}

void FacebookService::LoginToFacebook() {
    auto* popups = PopupSystem::PopupManager::Instance();
    // A missing manager and an out_of_range from ShowPopup both end in the cancelled answer below,
    // so neither leaves the login unanswered.
    try {
        if (popups) {
            popups->ShowPopup(PopupSystem::PopupType::TestSignInWindow);
            return;
        }
    } catch (const std::out_of_range&) {
    }
    engine::Log::Error("[Facebook] no sign-in card to show; the login counts as cancelled");
    AuthCallback(false);
}

void FacebookService::AuthCallback(bool loggedIn) {
    if (!loggedIn) return engine::Log::Info("[Facebook] User cancelled login");
    if (auto* prefs = Prefs()) prefs->SetInt(SessionKey, 1);
    engine::Log::Info("[Facebook] User login result: success");
    LoginStatusChanged.Invoke();
}

void FacebookService::LogoutFromFacebook() {
    if (auto* prefs = Prefs()) prefs->DeleteKey(SessionKey);
    engine::Log::Info("[Facebook] logged out");
    LoginStatusChanged.Invoke();
}

}  // namespace Tessarn
