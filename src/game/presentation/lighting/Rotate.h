#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Tessarn {

/// Turns its object about the vertical axis at 100 degrees a second.
class Rotate : public engine::Component {
    ENGINE_CLASS(Rotate, engine::Component)
public:
    static void Describe(engine::ClassBuilder<Rotate>&) {}
    static constexpr float kDegreesPerSecond = 100.0f;
    Rotate() { WantsUpdates(engine::kUpdate); }

    void Update(float deltaTime) override;

private:
    bool _read = false;
    glm::vec3 _angle{0.0f};
};

}  // namespace Tessarn
