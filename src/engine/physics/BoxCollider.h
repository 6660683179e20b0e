#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box around `center` with full edge lengths `size`, in the object's space: a rotated or scaled
/// object gives an oriented box.
class BoxCollider : public Collider {
    ENGINE_CLASS(BoxCollider, Collider)
public:
    static void Describe(ClassBuilder<BoxCollider>& c);

    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
