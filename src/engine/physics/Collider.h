#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

struct Ray;
class Collider;

/// Where a ray met a collider: the point and the surface normal in world space, and the distance
/// along the ray's direction.
struct RaycastHit {
    Collider* Hit = nullptr;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    float Distance = 0.0f;
};

/// A shape that rays can hit, placed in the world by its object's Transform. Active and enabled
/// colliders are known to the Physics module; `layer` (0..31) lets a query skip whole groups.
class Collider : public Component {
    ENGINE_CLASS(Collider, Component)
public:
    static void Describe(ClassBuilder<Collider>& c);

    /// 0..31; values outside are clamped.
    int Layer = 0;
    std::uint32_t LayerBit() const;

    /// Where the ray enters the shape within maxDistance (the direction need not be normalised);
    /// none when it misses or starts inside.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
