#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Shows one of its objects, drawn at random, each time it is enabled.
class ActiveSceneObjectRandomizer : public engine::Component {
    ENGINE_CLASS(ActiveSceneObjectRandomizer, engine::Component)
public:
    static void Describe(engine::ClassBuilder<ActiveSceneObjectRandomizer>& c);

    std::vector<engine::Ref<engine::GameObject>> _objectsToRandomize;

protected:
    void OnEnable() override;
};

}  // namespace Tessarn
