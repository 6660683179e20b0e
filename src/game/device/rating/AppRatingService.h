#pragma once
#include <string>

#include "engine/core/Multicast.h"
#include "game/framework/services/Service.h"

namespace Tessarn {

/// The rating prompt and the invitation to the game's community chat. The prompt's triggers come
/// with the rating window; the invitation already opens for the settings window.
class AppRatingService : public Service {
public:
    /// Raised before the invitation opens when the opening earns the social reward.
    engine::Multicast<> DiscordJoined;

    /// Opens the community-chat invitation (a setting; empty or not an http or https address opens
    /// nothing), after raising DiscordJoined when `triggerReward` is set.
    void JoinDiscord(bool triggerReward);
    /// The prompt's trigger for a bought or granted building.
    void BuildTrigger(const std::string& buildingId) { (void)buildingId; }  // UNBUILT: the rating window

};

}  // namespace Tessarn
