#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace Tessarn {

class SimpleVFX;

/// Fitting effects to the objects they play over.
struct EffectUtils {
    /// The size of the world box that holds the collider; zero for a shape it does not know.
    static glm::vec3 BoundsSize(const engine::Collider& collider);
    /// Every emitter of the effect starts its particles in a box of the collider's bounds size
    /// (the building-creation effect over each hitbox). The box stands square to the world.
    static void IncreaseToColliderSize(SimpleVFX& effect, const engine::Collider& collider);
};

}  // namespace Tessarn
