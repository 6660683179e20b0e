#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box in some space; empty until a point is added.
struct Bounds {
    glm::vec3 Min{1e30f};
    glm::vec3 Max{-1e30f};

    bool IsEmpty() const { return Min.x > Max.x; }
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Extents() const { return (Max - Min) * 0.5f; }
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after the matrix (which may rotate).
    Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
