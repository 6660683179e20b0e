#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/presentation/transitions/UISwitchTweenAnimation.h"

namespace engine {
class GameObject;
}

namespace Tessarn {

/// Shows one set of objects while its toggle is on and another while it is off: a tab's lit look
/// and the page it opens.
class ObjectsActiveSwitchAnimation : public UISwitchTweenAnimation {
    ENGINE_CLASS(ObjectsActiveSwitchAnimation, UISwitchTweenAnimation)
public:
    static void Describe(engine::ClassBuilder<ObjectsActiveSwitchAnimation>& c) {
        c.Field<&ObjectsActiveSwitchAnimation::ActiveObjects>("ActiveObjects")
            .Field<&ObjectsActiveSwitchAnimation::InactiveObjects>("InactiveObjects");
    }
    std::vector<engine::Ref<engine::GameObject>> ActiveObjects;
    std::vector<engine::Ref<engine::GameObject>> InactiveObjects;
    void SwitchState(bool active, bool instantly) override;
};

}  // namespace Tessarn
