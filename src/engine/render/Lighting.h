#pragma once
#include <glm/vec3.hpp>

namespace engine {

/// The light of the world: a hemisphere sky light (sky from above, ground bounce from below) and one
/// sun with a soft shadow. Night is the game's business: it lowers and blues these values.
struct Lighting {
    // Tuned so that a face turned to sun and sky shows its palette colour, not a brighter one.
    glm::vec3 SkyColor{0.64f, 0.68f, 0.76f};
    glm::vec3 GroundColor{0.42f, 0.40f, 0.36f};
    /// The way the sunlight travels (pointing down); normalised when used.
    glm::vec3 SunDirection{-0.45f, -0.8f, 0.4f};
    glm::vec3 SunColor{1.0f, 0.94f, 0.82f};
    float SunIntensity = 0.45f;
    /// How dark a shadow is: 0 none, 1 only sky light remains.
    float ShadowStrength = 0.85f;

    /// A sun direction from a compass angle (degrees about Y from +Z) and an elevation above the horizon.
    static glm::vec3 SunFromAngles(float yawDegrees, float elevationDegrees);
};

}  // namespace engine
