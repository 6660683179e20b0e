#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The icons of currencies, buildings, cards and rewards. Part of the settings asset.
struct IconSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<IconSettings>&) {}
};

}  // namespace Tessarn
