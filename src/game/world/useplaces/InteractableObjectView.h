#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object of one use-place of the location.
class InteractableObjectView : public engine::Component {
    ENGINE_CLASS(InteractableObjectView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectView>& c) { c.Field<&InteractableObjectView::Id>("Id"); }

    /// The use-place's id in its location, written into the scene by the developer renamer.
    std::string Id;
    // UNBUILT: its places and state come with the use-places.
};

}  // namespace Tessarn
