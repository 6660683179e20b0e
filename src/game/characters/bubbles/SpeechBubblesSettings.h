#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// What characters say in their speech bubbles. Part of the settings asset.
struct SpeechBubblesSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<SpeechBubblesSettings>&) {}
};

}  // namespace Tessarn
