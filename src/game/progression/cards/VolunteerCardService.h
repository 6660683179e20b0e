#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/services/Service.h"
#include "game/progression/cards/Card.h"

namespace Tessarn {

/// The player's volunteer cards and the team of the loaded location.
class VolunteerCardService : public Service {
public:
    /// The cards of the loaded location's volunteer team, in team order.
    const std::vector<engine::Shared<Card>>& VolunteerCurrentTeam() const { return _currentTeam; }  // UNBUILT: the cards
    /// Every card the player holds.
    const std::vector<engine::Shared<Card>>& Cards() const { return _cards; }  // UNBUILT: the cards

private:
    std::vector<engine::Shared<Card>> _currentTeam;
    std::vector<engine::Shared<Card>> _cards;
};

}  // namespace Tessarn
