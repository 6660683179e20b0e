#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>

#include "engine/scene/Component.h"
#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/pets/PetCharacterViewOrigin.h"
#include "game/characters/pets/PetsVisualSettings.h"

namespace Tessarn {

/// The pet's animation: the shared walk and place poses, and its sleep.
class GuestCharacterAnimatorController : public DefaultCharacterAnimatorController<PetCharacterViewOrigin> {
    using Base = DefaultCharacterAnimatorController<PetCharacterViewOrigin>;

public:
    using Base::Base;
    void SetOrigin(CharacterViewOrigin* origin) override;
    void Unsubscribe() override;

private:
    void OnSleeping(bool sleeping) { SetBool("IsSleeping", sleeping); }
};

/// The scene object of one pet: its coat and face from its look, its animation from its view
/// origin, and a joyful or cross little show when a use of a place pleased or annoyed it.
class PetCharacterView : public engine::Component {
    ENGINE_CLASS(PetCharacterView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<PetCharacterView>&) {}
    PetCharacterView() { WantsUpdates(engine::kUpdate); }

    /// Dresses the template in a look; an unknown look shows the first one (logged once a call).
    void SetVisual(const PetsVisualSettings& settings, int paramId);
    /// Binds the view to a pet; none unbinds it, and so does the pet's destruction. A view that
    /// dies first leaves only dead handlers behind, which the pet's events skip.
    void SetOrigin(PetCharacterViewOrigin* origin);
    void UnsubscribeFromOrigin();
    PetCharacterViewOrigin* Origin() const { return _origin; }
    /// Whether the last position change moved the view on the ground plane.
    bool IsMoving() const { return _isMoving; }

    // UNBUILT: its props, the followed transform, the adopter walk, the sounds and the effects
    // come with the pets.

protected:
    void Update(float deltaTime) override;

private:
    void EnsureController();
    void UpdatePosition(const glm::vec3& position);
    void UpdateRotation(float deltaTime);
    void OnPlaceChanged(const engine::Ref<InteractableObjectView>& place);
    void OnHappy(int, const std::string&);
    void OnAngryShown();

    std::unique_ptr<GuestCharacterAnimatorController> _animatorController;
    PetCharacterViewOrigin* _origin = nullptr;
    int _paramId = 0;
    float _rotationLerpSpeed = 5;
    glm::vec3 _prevPosition{0.0f};
    glm::quat _targetRotation{1, 0, 0, 0};
    bool _isMoving = false;
};

}  // namespace Tessarn
