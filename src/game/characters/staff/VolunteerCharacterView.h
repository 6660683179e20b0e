#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object of one volunteer.
class VolunteerCharacterView : public engine::Component {
    ENGINE_CLASS(VolunteerCharacterView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<VolunteerCharacterView>&) {}
    // UNBUILT: its origin, animation and world widget come with the volunteers.
};

}  // namespace Tessarn
