#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// Materials and effects of the world's look (highlights, ghosts, day and night). Part of the settings asset.
struct VisualSettings {
    /// x: the exterior night value in full day, y: the value at full night.
    glm::vec2 NightIntensityRange{0.0f, 1.0f};
    // UNBUILT: the ghost material of an upgrade not yet bought and the material of a broken
    // use-place come with the building views. Every lit material of this engine reads the global
    // night value, so there is no list of exterior materials to write one by one.

    static void Describe(engine::ClassBuilder<VisualSettings>& c) {
        c.Field<&VisualSettings::NightIntensityRange>("NightIntensityRange");
    }
};

}  // namespace Tessarn
