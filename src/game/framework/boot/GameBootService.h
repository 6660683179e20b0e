#pragma once
#include "game/framework/services/Service.h"

namespace Tessarn {

/// A game service of a feature still to be built; the locator already makes and ticks it.
class GameBootService : public Service {
public:
    // UNBUILT
    /// Announces the current saved progress on the service bus (the boot, and again after a reset).
    void PublishProgressLoaded();
};

}  // namespace Tessarn
