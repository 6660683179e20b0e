#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class PetCheckInService : public Service {
public:
    // UNBUILT
};

}  // namespace Tessarn
