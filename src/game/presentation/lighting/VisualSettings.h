#pragma once
#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Reflect.h"

namespace Tessarn {

/// Materials and effects of the world's look (highlights, ghosts, day and night). Part of the settings asset.
struct VisualSettings {
    /// x: the exterior night value in full day, y: the value at full night.
    glm::vec2 NightIntensityRange{0.0f, 1.0f};
    /// Material asset of an upgrade shown before it is bought; the building views read it.
    std::string BuildingUpgradeGhostMaterial;
    /// The colour a dirty or broken use-place's upgrade wears until it is cleaned: a palette name
    /// or "#RRGGBB".
    std::string BrokenUpgradeMaterial;
    // Every lit material of this engine reads the global night value, so there is no list of
    // exterior materials to write one by one.

    static void Describe(engine::ClassBuilder<VisualSettings>& c) {
        c.Field<&VisualSettings::NightIntensityRange>("NightIntensityRange")
            .Field<&VisualSettings::BuildingUpgradeGhostMaterial>("BuildingUpgradeGhostMaterial")
            .Field<&VisualSettings::BrokenUpgradeMaterial>("BrokenUpgradeMaterial");
    }
};

}  // namespace Tessarn
