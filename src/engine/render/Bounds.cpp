#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::Encapsulate(const glm::vec3& point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    if (other.IsEmpty()) return;
    Encapsulate(other.Min);
    Encapsulate(other.Max);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    if (IsEmpty()) return *this;
    // The centre moves with the matrix; the extents become the sum of the absolute columns.
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1.0f));
    const glm::vec3 extents = Extents();
    glm::vec3 reach(0.0f);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * extents[axis];
    Bounds result;
    result.Min = center - reach;
    result.Max = center + reach;
    return result;
}

}  // namespace engine
