#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Bundle offers and when they are shown. Part of the settings asset.
struct BundleSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<BundleSettings>&) {}
};

}  // namespace Tessarn
