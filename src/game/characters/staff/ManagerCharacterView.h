/*
 * Gives the manager's scene view an animator controller that adds a greeting wave to the shared
 * character animation. The view creates the controller, the controller listens to the origin's
 * IsGreeting, and each change is passed to the animator as a bool parameter.
 */
#pragma once
#include <memory>

#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/characters/views/GenericCharacterView.h"

namespace Tessarn {

/// The manager's animation: the shared walk and place poses, and "IsWavingHand" while it greets.
class ManagerCharacterAnimatorController : public DefaultCharacterAnimatorController<ManagerCharacterViewOrigin> {
    using Base = DefaultCharacterAnimatorController<ManagerCharacterViewOrigin>;

public:
    using Base::Base;

    void SetOrigin(CharacterViewOrigin* origin) override {
        // The base call comes first because _viewOrigin is read right after it.
        Base::SetOrigin(origin);
        if (_viewOrigin) _viewOrigin->IsGreeting.AddListener(GreetingListener(), true);
    }
    void Unsubscribe() override {
        // Removed before the base call, while _viewOrigin still leads to the origin that holds the
        // listener.
        if (_viewOrigin) _viewOrigin->IsGreeting.RemoveListener(GreetingListener());
        Base::Unsubscribe();
    }

private:
    using GreetingDelegate = engine::Delegate<void(bool)>;
    // Built anew for adding and for removing, so both must name the same method and object for the
    // removal to match.
    GreetingDelegate GreetingListener() { return GreetingDelegate::Of<&ManagerCharacterAnimatorController::OnGreeting>(this); }
    void OnGreeting(bool greeting) {
        if (CharacterAnimator) CharacterAnimator->SetBool("IsWavingHand", greeting);
    }
};

/// The manager's scene view.
class ManagerCharacterView : public GenericCharacterView<ManagerCharacterViewOrigin> {
    ENGINE_CLASS(ManagerCharacterView, GenericCharacterView<ManagerCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<ManagerCharacterView>&) {}

protected:
    std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() override {
        return std::make_unique<ManagerCharacterAnimatorController>(CharacterAnimator(), &GetTransform());
    }
};

}  // namespace Tessarn
