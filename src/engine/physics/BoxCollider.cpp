#include "engine/physics/BoxCollider.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::Describe(ClassBuilder<BoxCollider>& c) {
    c.Field<&BoxCollider::Center>("center").Field<&BoxCollider::Size>("size");
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    float length = glm::length(ray.Direction);
    if (!(length > 0.0f)) return std::nullopt;
    const glm::mat4& toWorld = GetTransform().LocalToWorld();
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) return std::nullopt;  // flattened to nothing
    glm::mat4 toLocal = glm::inverse(toWorld);
    glm::vec3 direction = ray.Direction / length;
    // An affine map keeps the ray parameter, so t found in the box's space is the world distance.
    glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.Origin, 1.0f)) - Center;
    glm::vec3 dir = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
    glm::vec3 half = glm::abs(Size) * 0.5f;

    float tEnter = -INFINITY, tExit = INFINITY;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(dir[axis]) < 1e-12f) {
            if (origin[axis] < -half[axis] || origin[axis] > half[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-half[axis] - origin[axis]) / dir[axis];
        float t2 = (half[axis] - origin[axis]) / dir[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) tEnter = t1, enterAxis = axis;
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;

    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = dir[enterAxis] > 0.0f ? -1.0f : 1.0f;
    // Normals go by the inverse transpose so that a stretched box still gives a perpendicular one.
    glm::vec3 normal = glm::normalize(glm::transpose(glm::mat3(toLocal)) * localNormal);
    return RaycastHit{const_cast<BoxCollider*>(this), ray.Origin + direction * tEnter, normal, tEnter};
}

}  // namespace engine
