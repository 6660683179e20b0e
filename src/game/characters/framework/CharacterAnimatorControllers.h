#pragma once
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/characters/framework/CharacterViewOrigin.h"

namespace Tessarn {

/// Turns a character's view origin into its animator's parameters. The base sets none: a view
/// without a controller of its own simply leaves its animator alone.
class BaseCharacterAnimatorController : public engine::Lifetime {
public:
    BaseCharacterAnimatorController(engine::Animator* animator, engine::Transform* transform)
        : CharacterAnimator(animator), Transform(transform) {}
    virtual ~BaseCharacterAnimatorController() = default;
    virtual void Update() {}
    virtual void SetOrigin(CharacterViewOrigin*) {}
    virtual void Unsubscribe() {}

    engine::Animator* CharacterAnimator;
    engine::Transform* Transform;
};

/// A controller that follows one kind of view origin; another kind binds it to none.
template <class T>
class GenericCharacterAnimatorController : public BaseCharacterAnimatorController {
public:
    using BaseCharacterAnimatorController::BaseCharacterAnimatorController;
    void SetOrigin(CharacterViewOrigin* origin) override { _viewOrigin = dynamic_cast<T*>(origin); }

protected:
    T* _viewOrigin = nullptr;
};

/// The animation every kind shares: "IsMoving" follows the walk, and the place in use switches
/// on its own animator bool while the character is on it.
template <class T>
class DefaultCharacterAnimatorController : public GenericCharacterAnimatorController<T> {
    using Base = GenericCharacterAnimatorController<T>;

public:
    using Base::Base;

    void SetOrigin(CharacterViewOrigin* origin) override {
        Base::SetOrigin(origin);
        if (!this->_viewOrigin) return;
        this->_viewOrigin->IsMoving.AddListener(MovingListener(), true);
        this->_viewOrigin->CurrentInteractedObject.AddListener(PlaceListener(), true);
    }
    void Unsubscribe() override {
        if (!this->_viewOrigin) return;
        this->_viewOrigin->IsMoving.RemoveListener(MovingListener());
        this->_viewOrigin->CurrentInteractedObject.RemoveListener(PlaceListener());
        // A pooled view goes back with no place pose left on, so its next pet starts idle.
        SetBool(_currentInteractionBoolParam, false);
        _currentInteractionBoolParam.clear();
        this->_viewOrigin = nullptr;
    }

protected:
    void SetBool(const std::string& name, bool value) {
        if (!name.empty() && this->CharacterAnimator) this->CharacterAnimator->SetBool(name, value);
    }

private:
    using MovingDelegate = engine::Delegate<void(bool)>;
    using PlaceDelegate = engine::Delegate<void(const engine::Ref<InteractableObjectView>&)>;
    MovingDelegate MovingListener() { return MovingDelegate::template Of<&DefaultCharacterAnimatorController::OnMoving>(this); }
    PlaceDelegate PlaceListener() { return PlaceDelegate::template Of<&DefaultCharacterAnimatorController::OnPlace>(this); }

    void OnMoving(bool moving) { SetBool("IsMoving", moving); }
    void OnPlace(const engine::Ref<InteractableObjectView>& place) {
        SetBool(_currentInteractionBoolParam, false);
        _currentInteractionBoolParam = place ? place->InteractAnimationBoolParam : std::string();
        SetBool(_currentInteractionBoolParam, true);
    }

    std::string _currentInteractionBoolParam;
};

}  // namespace Tessarn
