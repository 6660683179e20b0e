#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Rewarded-video placements and their limits. Part of the settings asset.
struct AdsSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<AdsSettings>&) {}
};

}  // namespace Tessarn
