#pragma once
#include <memory>

#include "game/characters/arrivals/AdopterCharacterViewOrigin.h"
#include "game/characters/views/GenericCharacterView.h"

namespace Tessarn {

/// The scene figure of an adopter: it walks, stands and turns as every character does, and faces
/// the way a step of an action asks when the step overrides the turn.
class AdopterCharacterView : public GenericCharacterView<AdopterCharacterViewOrigin> {
    ENGINE_CLASS(AdopterCharacterView, GenericCharacterView<AdopterCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<AdopterCharacterView>&) {}

protected:
    void UpdateRotation(float deltaTime) override;
    std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() override;
};

}  // namespace Tessarn
