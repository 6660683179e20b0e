#include "game/analytics/outlets/FacebookService.h"

#include "engine/core/Log.h"

namespace Tessarn {

void FacebookService::LoginToFacebook() {
    // UNBUILT: the social network's login comes with its platform interface; until then nobody logs in.
    engine::Log::Info("[Facebook] login is not available on this device");
}

}  // namespace Tessarn
