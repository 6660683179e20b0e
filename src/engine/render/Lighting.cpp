/*
 * Turns yaw and elevation in degrees into a unit direction of travel: elevation 0 is level, 90
 * points straight down.
 */
#include "engine/render/Lighting.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

glm::vec3 Lighting::SunFromAngles(float yawDegrees, float elevationDegrees) {
    const float yaw = glm::radians(yawDegrees);
    const float elevation = glm::radians(elevationDegrees);
    return {std::sin(yaw) * std::cos(elevation), -std::sin(elevation), std::cos(yaw) * std::cos(elevation)};
}

}  // namespace engine
