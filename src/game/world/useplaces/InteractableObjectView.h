#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object of one use-place of the location.
class InteractableObjectView : public engine::Component {
    ENGINE_CLASS(InteractableObjectView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<InteractableObjectView>& c) {
        c.Field<&InteractableObjectView::Id>("Id")
            .Field<&InteractableObjectView::InteractAnimationBoolParam>("InteractAnimationBoolParam")
            .Field<&InteractableObjectView::InteractPropId>("InteractPropId")
            .Field<&InteractableObjectView::UseRootRotation>("UseRootRotation")
            .Field<&InteractableObjectView::InstantRotate>("InstantRotate");
    }

    /// The use-place's id in its location, written into the scene by the developer renamer.
    std::string Id;
    /// The user's animator bool that is on while it uses the place ("IsEating" at a bowl).
    std::string InteractAnimationBoolParam;
    /// The prop of the user's template shown while it uses the place.
    std::string InteractPropId;
    /// The user faces the place's own rotation while it stays; at once with InstantRotate.
    bool UseRootRotation = false;
    bool InstantRotate = false;
    // UNBUILT: its places and state come with the use-places.
};

}  // namespace Tessarn
