#include "game/analytics/outlets/FacebookService.h"

#include "engine/core/Log.h"

namespace Tessarn {

void FacebookService::LoginToFacebook() { engine::Log::Info("[Facebook] no social network on this device; not logged in"); }

void FacebookService::LogoutFromFacebook() {
    engine::Log::Info("[Facebook] logged out");
    LoginStatusChanged.Invoke();
}

}  // namespace Tessarn
