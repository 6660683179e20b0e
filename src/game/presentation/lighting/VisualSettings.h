#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// Materials and effects of the world's look (highlights, ghosts, day and night). Part of the settings asset.
struct VisualSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<VisualSettings>&) {}
};

}  // namespace Tessarn
