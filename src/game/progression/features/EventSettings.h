#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Timed events and their rewards. Part of the settings asset.
struct EventSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<EventSettings>&) {}
};

}  // namespace Tessarn
