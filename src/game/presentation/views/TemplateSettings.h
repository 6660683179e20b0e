#pragma once
#include "engine/core/Reflect.h"

namespace Tessarn {

/// The view templates that the game makes views from. Part of the settings asset.
struct TemplateSettings {
    // UNBUILT
    static void Describe(engine::ClassBuilder<TemplateSettings>&) {}
};

}  // namespace Tessarn
