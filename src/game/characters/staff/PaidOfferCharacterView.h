/*
 * Connects a paid-offer character's view origin to its animator. The view owns the weighted
 * animation set and hands itself to the controller it creates; the controller listens to
 * CanPlaySpecialAnimation and reads the set through that pointer whenever the flag changes. The
 * set must therefore be initialised before the controller exists.
 */
#pragma once
#include <memory>

#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/staff/PaidOfferCharacter.h"
#include "game/characters/views/GenericCharacterView.h"

namespace Tessarn {

// Declared ahead because the controller keeps a pointer to the view, while the view below needs
// the complete controller to create it.
class PaidOfferCharacterView;

/// A paid-offer character's animation: the shared walk, and at each stop one special flag drawn by
/// weight from its view's set; every flag goes off when it walks on.
class PaidOfferCharacterAnimatorController : public DefaultCharacterAnimatorController<PaidOfferCharacterViewOrigin> {
    using Base = DefaultCharacterAnimatorController<PaidOfferCharacterViewOrigin>;

public:
    PaidOfferCharacterAnimatorController(engine::Animator* animator, engine::Transform* transform, PaidOfferCharacterView* view)
        : Base(animator, transform), _characterView(view) {}

    void SetOrigin(CharacterViewOrigin* origin) override {
        Base::SetOrigin(origin);
        // Added after the base call, which has to leave _viewOrigin set for this listener to be
        // attached at all.
        if (_viewOrigin) _viewOrigin->CanPlaySpecialAnimation.AddListener(SpecialListener(), true);
    }
    void Unsubscribe() override {
        // Goes before the base call, while the origin that holds the listener can still be
        // reached.
        if (_viewOrigin) _viewOrigin->CanPlaySpecialAnimation.RemoveListener(SpecialListener());
        Base::Unsubscribe();
    }

private:
    using SpecialDelegate = engine::Delegate<void(bool)>;
    SpecialDelegate SpecialListener() { return SpecialDelegate::Of<&PaidOfferCharacterAnimatorController::OnSpecial>(this); }
    void OnSpecial(bool play);

    // Not owned; OnSpecial accepts null and then treats the animation set as empty.
    PaidOfferCharacterView* _characterView;
};

/// The scene view of a paid-offer character.
class PaidOfferCharacterView : public GenericCharacterView<PaidOfferCharacterViewOrigin> {
    ENGINE_CLASS(PaidOfferCharacterView, GenericCharacterView<PaidOfferCharacterViewOrigin>)
public:
    static void Describe(engine::ClassBuilder<PaidOfferCharacterView>& c) {
        c.Field<&PaidOfferCharacterView::AnimationsSet>("AnimationsSet");
    }

    DefaultCharacterAnimationsSet AnimationsSet;

protected:
    std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() override {
        // Comes first so that OnSpecial finds a prepared set from the controller's first
        // notification on.
        AnimationsSet.Init();
        return std::make_unique<PaidOfferCharacterAnimatorController>(CharacterAnimator(), &GetTransform(), this);
    }
};

}  // namespace Tessarn
