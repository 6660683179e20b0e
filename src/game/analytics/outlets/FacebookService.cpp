#include "game/analytics/outlets/FacebookService.h"

#include "engine/core/Log.h"

namespace Tessarn {

void FacebookService::LoginToFacebook() { engine::Log::Info("[FacebookService] no social network on this device; not logged in"); }

void FacebookService::LogoutFromFacebook() {
    engine::Log::Info("[FacebookService] logged out");
    LoginStatusChanged.Invoke();
}

}  // namespace Tessarn
