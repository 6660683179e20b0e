#pragma once
#include "game/world/buildings/animators/PassageAnimatorController.h"

namespace Tessarn {

/// A bridge that swings open for a while.
class BridgeAnimatorController : public PassageAnimatorController {
    ENGINE_CLASS(BridgeAnimatorController, PassageAnimatorController)
public:
    static void Describe(engine::ClassBuilder<BridgeAnimatorController>& c);

    void OpenPassage() { Open(Animator, CloseDelay); }

    engine::Ref<engine::Animator> Animator;
    float CloseDelay = 3.0f;
};

}  // namespace Tessarn
