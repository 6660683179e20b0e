#pragma once
#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The rating prompt and the community-chat invitation.
class AppRatingService : public Service {
public:
    /// Raised when the player follows the community-chat invitation; its listeners grant the social reward.
    engine::Multicast<> DiscordJoined;

    /// With `triggerReward`, raises DiscordJoined; then opens the community-chat invitation.
    void JoinDiscord(bool triggerReward);
};

}  // namespace Tessarn
