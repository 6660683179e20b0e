#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// The sparkle over the location's newest star, shown by the reward effects overlay.
class UI_StarVFX : public engine::Component {
    ENGINE_CLASS(UI_StarVFX, engine::Component)
public:
    static void Describe(engine::ClassBuilder<UI_StarVFX>& c);

    engine::Ref<engine::GameObject> SceneObject;
    engine::Ref<engine::GameObject> _vfxTarget;
    std::vector<engine::Ref<engine::GameObject>> _starPositions;

    /// Moves the effect to the star numbered by the location's star count (from 1) and shows it.
    void ActivateVFX();
    void DeactivateVFX();
};

}  // namespace Tessarn
