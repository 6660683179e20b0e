#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Keeps an interface element over a scene object, such as a name over a pet that walks: each
/// late update its rect stands where the object, raised by a world offset, is on screen. Its
/// canvas group hides it while that point has no place on screen.
class WorldAnchoredWidget : public engine::Component {
    ENGINE_CLASS(WorldAnchoredWidget, engine::Component)
public:
    static void Describe(engine::ClassBuilder<WorldAnchoredWidget>& c);
    WorldAnchoredWidget();

    engine::Ref<engine::GameObject> Target;
    glm::vec3 WorldOffset{0.0f};

protected:
    void LateUpdate(float deltaTime) override;
};

}  // namespace Tessarn
