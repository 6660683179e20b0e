#include "game/analytics/outlets/FacebookService.h"

#include "engine/core/Log.h"

namespace Tessarn {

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
