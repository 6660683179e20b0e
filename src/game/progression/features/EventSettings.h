#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The settings asset's slot for timed events. The game has no timed events, so the slot holds
/// nothing and nothing reads it; the asset keeps the key.
struct EventSettings {
    static void Describe(engine::ClassBuilder<EventSettings>&) {}
};

}  // namespace Tessarn
