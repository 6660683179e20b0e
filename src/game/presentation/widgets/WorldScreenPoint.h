#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {
class RectTransform;
}

namespace Tessarn {

/// Where a point of the world shows inside an interface area that covers the screen the world is
/// drawn on: canvas units from the area's lower-left corner, and whether the point lies between the
/// camera's planes. None without a game camera or a laid-out area.
struct WorldScreenPoint {
    glm::vec2 Position{0.0f};
    bool InView = false;

    static std::optional<WorldScreenPoint> In(const engine::RectTransform& area, const glm::vec3& world);
};

}  // namespace Tessarn
