#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Sound recipes by key and the mixer's groups. Part of the settings asset.
struct AudioSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<AudioSettings>&) {}
};

}  // namespace Tessarn
