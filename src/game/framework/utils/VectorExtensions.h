#pragma once
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Tessarn {

/// Small edits of 3D vectors.
struct VectorExtensions {
    static glm::vec3 ClampTop(const glm::vec3& v, float maxLength) {
        const float length = glm::length(v);
        return length > maxLength && length > 0 ? v * (maxLength / length) : v;
    }
    /// A zero vector stays zero: it has no direction to lengthen.
    static glm::vec3 ClampBottom(const glm::vec3& v, float minLength) {
        const float length = glm::length(v);
        if (length <= 0) return v;
        return v / length * (length > minLength ? length : minLength);
    }
    static glm::vec3 SetX(glm::vec3 v, float x) { return v.x = x, v; }
    static glm::vec3 SetY(glm::vec3 v, float y) { return v.y = y, v; }
    static glm::vec3 SetZ(glm::vec3 v, float z) { return v.z = z, v; }
};

}  // namespace Tessarn
