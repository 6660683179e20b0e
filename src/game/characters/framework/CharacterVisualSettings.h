#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The looks of volunteers and adopters. Part of the settings asset.
struct CharacterVisualSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<CharacterVisualSettings>&) {}
};

}  // namespace Tessarn
