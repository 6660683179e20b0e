#pragma once
#include "engine/scene/Component.h"

namespace Tessarn {

/// The scene object of one pet.
class PetCharacterView : public engine::Component {
    ENGINE_CLASS(PetCharacterView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PetCharacterView>&) {}
    // UNBUILT: its origin, animation and world widget come with the pets.
};

}  // namespace Tessarn
