#pragma once
#include <glm/vec4.hpp>

#include <string_view>

namespace engine {

/// Implemented by a component whose named values an animation may drive (a renderer's material
/// floats and colours). The animator resolves a name once and then sets the value by its id.
class AnimationPropertySink {
public:
    virtual ~AnimationPropertySink() = default;
    /// An id for the named value, or -1 when there is none.
    virtual int FindAnimatedValue(std::string_view name) = 0;
    /// Floats use x; colours r, g, b, a in x, y, z, w.
    virtual void SetAnimatedValue(int id, const glm::vec4& value) = 0;
};

}  // namespace engine
