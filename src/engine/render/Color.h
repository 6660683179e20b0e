#pragma once
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

/// A colour as the palette writes it (0xRRGGBB), with straight alpha; the renderer works in these
/// display values directly, since the look is flat palette colours rather than physical light.
inline glm::vec4 Rgb(std::uint32_t hex, float alpha = 1.0f) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}

}  // namespace engine
