#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Keeps a companion object (a chopping board, a shadow) under the cook's knife: it follows the
/// knife across the ground plane at a fixed height. The knife and its companion share a parent,
/// in whose space the offset is given.
class CookingKnifeFollower : public engine::Component {
    ENGINE_CLASS(CookingKnifeFollower, engine::Component)
public:
    static void Describe(engine::ClassBuilder<CookingKnifeFollower>& c);
    CookingKnifeFollower();

    engine::Ref<engine::GameObject> _knife;
    glm::vec3 _offset{0.0f};

protected:
    void LateUpdate(float deltaTime) override;
};

}  // namespace Tessarn
