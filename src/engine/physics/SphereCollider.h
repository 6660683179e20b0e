#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere around `center` in the object's space. Its world radius is the radius times the largest
/// axis of the object's scale, so a squashed object still gets a round sphere.
class SphereCollider : public Collider {
    ENGINE_CLASS(SphereCollider, Collider)
public:
    static void Describe(ClassBuilder<SphereCollider>& c);

    glm::vec3 Center{0.0f};
    float Radius = 0.5f;

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
};

}  // namespace engine
