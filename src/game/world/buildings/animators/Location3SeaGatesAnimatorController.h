#pragma once
#include <vector>

#include "game/world/buildings/animators/PassageAnimatorController.h"

namespace Tessarn {

/// The sea gates of a harbour: each gate that is in the scene opens and closes on its own delay.
class Location3SeaGatesAnimatorController : public PassageAnimatorController {
    ENGINE_CLASS(Location3SeaGatesAnimatorController, PassageAnimatorController)
public:
    struct Item {
        engine::Ref<engine::Animator> Animator;
        float CloseDelay = 3.0f;
        static void Describe(engine::ClassBuilder<Item>& c) {
            c.Field<&Item::Animator>("Animator").Field<&Item::CloseDelay>("CloseDelay");
        }
    };
    static void Describe(engine::ClassBuilder<Location3SeaGatesAnimatorController>& c);

    void OpenPassage();

    std::vector<Item> Items;
};

}  // namespace Tessarn
