#pragma once
#include "engine/core/Ref.h"

namespace Tessarn {

class VolunteerCardViewOrigin;

/// The volunteer level-up window's arguments: the card and its working speed before the level-up.
struct VolunteerLevelUpArgs {
    engine::Shared<VolunteerCardViewOrigin> Origin;
    float OldSPeedValue = 0;
};

}  // namespace Tessarn
