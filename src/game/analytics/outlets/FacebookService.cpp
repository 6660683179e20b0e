#include "game/analytics/outlets/FacebookService.h"

#include "engine/core/Log.h"
#include "game/analytics/consent/GDPRService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/EngineTimeService.h"
#include "game/progress/GameStatisticService.h"

namespace Tessarn {

void FacebookService::PreInit(EventVariable<int>& lockInteger) {
    Service::PreInit(lockInteger);
    if (!_initialized) OnInitComplete();
}

void FacebookService::OnInitComplete() {
    _initialized = true;
    const auto* consent = Get::Service<GDPRService>();
    _autoLogAppEvents = consent && consent->IsAnalyticsEnabled();
}

void FacebookService::Init() {
    if (!_initialized) return;
    if (auto* statistics = Get::Service<GameStatisticService>())
        _advertiserTracking = statistics->GeneralStatistic().IsAdvertiseTrackingEnabled;
}

void FacebookService::OnApplicationPause(bool isPaused) {
    if (isPaused || _initialized) return;
    OnInitComplete();
}

void FacebookService::OnHideGame(bool hidden) {
    if (auto* time = Get::Service<EngineTimeService>()) time->TogglePause(hidden, this);
}

void FacebookService::LoginToFacebook() {
    // No social network on this device: every login ends as a cancelled one.
    AuthCallback(false);
}

void FacebookService::AuthCallback(bool loggedIn) {
    if (!loggedIn) return engine::Log::Info("[Facebook] User cancelled login");
    engine::Log::Info("[Facebook] User login result: success");
    LoginStatusChanged.Invoke();
}

void FacebookService::LogoutFromFacebook() {
    engine::Log::Info("[Facebook] logged out");
    LoginStatusChanged.Invoke();
}

}  // namespace Tessarn
