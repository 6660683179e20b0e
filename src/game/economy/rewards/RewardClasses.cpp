/*
 * Adds one class, the claim effects overlay, to the registry the caller passes in.
 */
#include "game/economy/rewards/RewardClasses.h"

#include "engine/core/Reflect.h"
#include "game/economy/rewards/RewardClaimEffectsOverlay.h"

namespace Tessarn {

void RegisterRewardClasses(engine::ClassRegistry& classes) { classes.Add<RewardClaimEffectsOverlay>(); }

}  // namespace Tessarn
