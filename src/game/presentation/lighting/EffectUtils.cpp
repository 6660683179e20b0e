/*
 * Measures a collider along the world axes and writes that size as the start box of each emitter
 * the effect still refers to.
 */
#include "game/presentation/lighting/EffectUtils.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "game/presentation/lighting/SimpleVFX.h"

namespace Tessarn {

glm::vec3 EffectUtils::BoundsSize(const engine::Collider& collider) {
    // Cutting the matrix to 3x3 drops the position and keeps rotation and scale, which are all a
    // size needs.
    const glm::mat3 toWorld(collider.GetTransform().LocalToWorld());
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        // Each world axis spans the box's edges projected onto it.
        const glm::vec3 size = glm::abs(box->Size);
        glm::vec3 bounds(0.0f);
        // Absolute values make the edges add up instead of cancelling. A 2 by 1 by 1 box turned 90
        // degrees about Y has its long edge along world Z, giving 1 by 1 by 2.
        for (int axis = 0; axis < 3; ++axis) bounds += glm::abs(toWorld[axis]) * size[axis];
        return bounds;
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        // The largest axis scale counts for all three axes: radius 0.5 at scale (1, 3, 2) gives a
        // cube of 3.
        const glm::vec3 scale = glm::abs(collider.GetTransform().LossyScale());
        return glm::vec3(2.0f * std::abs(sphere->Radius) * std::max({scale.x, scale.y, scale.z}));
    }
    return glm::vec3(0.0f);
}

void EffectUtils::IncreaseToColliderSize(SimpleVFX& effect, const engine::Collider& collider) {
    // For an unknown shape the size is zero, and that zero box is still written to the emitters.
    const glm::vec3 size = BoundsSize(collider);
    for (const auto& system : effect.ParticleSystems)
        if (engine::ParticleEmitter* emitter = system.TryGet()) emitter->ShapeBox = size;
}

}  // namespace Tessarn
