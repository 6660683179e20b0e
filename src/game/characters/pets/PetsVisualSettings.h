#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The looks of pets by visual parameter set. Part of the settings asset.
struct PetsVisualSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<PetsVisualSettings>&) {}
};

}  // namespace Tessarn
