/*
 * Intersects a ray with a sphere in world space by solving the quadratic for the nearer crossing.
 * Cheap rejections come first: no direction, no radius, a start inside, pointing away.
 */
#include "engine/physics/SphereCollider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::Describe(ClassBuilder<SphereCollider>& c) {
    c.Field<&SphereCollider::Center>("center").Field<&SphereCollider::Radius>("radius");
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    float length = glm::length(ray.Direction);
    // Written as a negation so that a NaN length is rejected along with zero.
    if (!(length > 0.0f)) return std::nullopt;
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    glm::vec3 center = glm::vec3(toWorld * glm::vec4(Center, 1.0f));
    float scale = std::max({glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])),
                            glm::length(glm::vec3(toWorld[2]))});
    float radius = std::abs(Radius) * scale;
    if (!(radius > 0.0f)) return std::nullopt;

    // With a unit direction, t is a world distance and compares directly with maxDistance.
    glm::vec3 direction = ray.Direction / length;
    glm::vec3 toOrigin = ray.Origin - center;
    float c = glm::dot(toOrigin, toOrigin) - radius * radius;
    if (c <= 0.0f) return std::nullopt;  // starts inside
    float b = glm::dot(toOrigin, direction);
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    // Five units before a unit sphere, aimed at its centre: b = -5, c = 24, discriminant 1, so t =
    // 4.
    float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    glm::vec3 point = ray.Origin + direction * t;
    return RaycastHit{const_cast<SphereCollider*>(this), point, glm::normalize(point - center), t};
}

}  // namespace engine
