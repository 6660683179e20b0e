#pragma once
#include "engine/core/Ref.h"
#include "game/framework/events/EventBase.h"

namespace Tessarn {

class RewardDataEntity;

/// A granted reward whose claim effect the player should see: published on the service bus by
/// reward granting and on the view bus by offline income and offers.
struct EventViewRewardClaimEffect : EventBase {
    engine::Shared<Tessarn::RewardDataEntity> RewardDataEntity;
};

}  // namespace Tessarn
