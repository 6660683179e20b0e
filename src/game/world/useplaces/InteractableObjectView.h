#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object of one use-place of the location.
class InteractableObjectView : public engine::Component {
    ENGINE_CLASS(InteractableObjectView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectView>&) {}
    // UNBUILT: its places and state come with the use-places.
};

}  // namespace Tessarn
