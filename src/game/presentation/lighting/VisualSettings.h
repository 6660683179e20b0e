#pragma once
#include <glm/vec2.hpp>

#include <string>

#include "engine/core/Reflect.h"
#include "game/presentation/lighting/MeshRendererCachedData.h"

namespace Tessarn {

/// Materials and effects of the world's look (highlights, ghosts, day and night). Part of the settings asset.
struct VisualSettings {
    /// x: the exterior night value in full day, y: the value at full night.
    glm::vec2 NightIntensityRange{0.0f, 1.0f};
    /// Material asset of an upgrade shown before it is bought; the building views read it.
    std::string BuildingUpgradeGhostMaterial;
    /// What every renderer of a dirty use-place's upgrade wears until it is cleaned: a muted,
    /// dusty colour that still shows the shapes' light and shade.
    RendererMaterial BrokenUpgradeMaterial{engine::SurfaceKind::Lit, engine::Color{0.72f, 0.67f, 0.6f, 1.0f}};
    // Every lit material of this engine reads the global night value, so there is no list of
    // exterior materials to write one by one.

    static void Describe(engine::ClassBuilder<VisualSettings>& c) {
        c.Field<&VisualSettings::NightIntensityRange>("NightIntensityRange")
            .Field<&VisualSettings::BuildingUpgradeGhostMaterial>("BuildingUpgradeGhostMaterial")
            .Field<&VisualSettings::BrokenUpgradeMaterial>("BrokenUpgradeMaterial");
    }
};

}  // namespace Tessarn
