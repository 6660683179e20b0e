#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Switches authored scene objects by index (bound to animation events and controls).
class SceneObjectsToggler : public engine::Component {
    ENGINE_CLASS(SceneObjectsToggler, engine::Component)
public:
    static void Describe(engine::ClassBuilder<SceneObjectsToggler>& c);

    std::vector<engine::Ref<engine::GameObject>> SceneObjects;

    void Toggle(int index, bool active);
    /// The first object gets `active`, the second (when there is one) the opposite.
    void Toggle(bool active);
};

}  // namespace Tessarn
