#include "game/device/rating/AppRatingService.h"

namespace Tessarn {

void AppRatingService::JoinDiscord(bool triggerReward) {
    if (triggerReward) DiscordJoined.Invoke();
    // UNBUILT: the invitation's address comes with the rating prompt's settings; none is opened yet.
}

}  // namespace Tessarn
