#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The behaviour each kind of character runs. Part of the settings asset.
struct AiLinksToCharacters {
    // UNBUILT
    static void Describe(engine::ClassBuilder<AiLinksToCharacters>&) {}
};

}  // namespace Tessarn
