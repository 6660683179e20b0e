#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/framework/collections/NamedDictionaries.h"
#include "game/presentation/lighting/RandomAnimationStateMachineBehavior.h"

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

/// The animation every kind shares: "IsMoving" follows the walk; the place in use switches on its
/// own animator bool and blend ints while the character is on it, and its custom key while it
/// follows one; a point of a place's path and a step of a place's action switch on theirs.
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
        this->_viewOrigin->CurrentInteractablePathPoint.AddListener(PointListener(), true);
        this->_viewOrigin->CurrentInteractableActionState.AddListener(ActionStateListener(), true);
    }
    void Unsubscribe() override {
        if (!this->_viewOrigin) return;
        this->_viewOrigin->IsMoving.RemoveListener(MovingListener());
        this->_viewOrigin->CurrentInteractedObject.RemoveListener(PlaceListener());
        this->_viewOrigin->CurrentInteractablePathPoint.RemoveListener(PointListener());
        this->_viewOrigin->CurrentInteractableActionState.RemoveListener(ActionStateListener());
        StopFollowingCustomKey();
        _view.Reset();
        // A pooled view goes back with no pose of its last character left on, so its next one
        // starts idle.
        for (std::string* name : {&_currentInteractionBoolParam, &_currentInteractablePointBoolParam,
                                  &_currentCustomInteractionBoolParam, &_lastAnimationKey}) {
            SetBool(*name, false);
            name->clear();
        }
        ResetBlendInts();
        SetBool("IsMoving", false);
        this->_viewOrigin = nullptr;
    }

protected:
    void SetBool(const std::string& name, bool value) {
        if (!name.empty() && this->CharacterAnimator) this->CharacterAnimator->SetBool(name, value);
    }

    /// A change of the followed place's custom animation key: a trigger fires and changes nothing
    /// else; a bool key takes over from the previous one (an empty key only switches it off).
    void OnCustomAnimationKey(bool isTrigger, const std::string& triggerKey, const std::string& boolKey) {
        if (isTrigger) {
            if (!triggerKey.empty() && this->CharacterAnimator) this->CharacterAnimator->SetTrigger(triggerKey);
            return;
        }
        SetBool(_currentCustomInteractionBoolParam, false);
        _currentCustomInteractionBoolParam = boolKey;
        SetBool(_currentCustomInteractionBoolParam, true);
    }

private:
    using MovingDelegate = engine::Delegate<void(bool)>;
    using PlaceDelegate = engine::Delegate<void(const engine::Ref<InteractableObjectView>&)>;
    using PointDelegate = engine::Delegate<void(const std::optional<InteractableObjectPathPoint>&)>;
    using StateDelegate = engine::Delegate<void(const std::optional<InteractableStateParamsData>&)>;
    MovingDelegate MovingListener() { return MovingDelegate::template Of<&DefaultCharacterAnimatorController::OnMoving>(this); }
    PlaceDelegate PlaceListener() { return PlaceDelegate::template Of<&DefaultCharacterAnimatorController::OnPlace>(this); }
    PointDelegate PointListener() { return PointDelegate::template Of<&DefaultCharacterAnimatorController::OnPoint>(this); }
    StateDelegate ActionStateListener() {
        return StateDelegate::template Of<&DefaultCharacterAnimatorController::OnActionState>(this);
    }

    void OnMoving(bool moving) {
        // Setting off on a walk ends a place's custom pose before the walk starts.
        if (moving && !_currentCustomInteractionBoolParam.empty()) {
            SetBool(_currentCustomInteractionBoolParam, false);
            _currentCustomInteractionBoolParam.clear();
        }
        if (this->CharacterAnimator) this->CharacterAnimator->SetBool("IsMoving", moving);
    }

    void OnPlace(const engine::Ref<InteractableObjectView>& place) {
        ResetBlendInts();
        if (place && this->CharacterAnimator)
            if (const StringIntDictionary* blends = BlendParamsOf(*place))
                for (const auto& [name, value] : *blends) {
                    this->CharacterAnimator->SetInteger(name, value);
                    _cachedIntParams.insert_or_assign(name, value);
                }

        SetBool(_currentInteractionBoolParam, false);
        _currentInteractionBoolParam = place ? place->InteractAnimationBoolParam : std::string();
        SetBool(_currentInteractionBoolParam, true);

        StopFollowingCustomKey();
        _view = place;
        if (place) FollowCustomKey(*place);
    }

    void OnPoint(const std::optional<InteractableObjectPathPoint>& point) {
        SetBool(_currentInteractablePointBoolParam, false);
        _currentInteractablePointBoolParam = point ? point->CustomAnimParam : std::string();
        SetBool(_currentInteractablePointBoolParam, true);
    }

    void OnActionState(const std::optional<InteractableStateParamsData>& state) {
        SetBool(_currentInteractionBoolParam, false);
        _currentInteractionBoolParam.clear();
        SetBool(_lastAnimationKey, false);
        _lastAnimationKey.clear();
        if (state && state->Data && state->Data->UseAnimations) {
            _lastAnimationKey = state->Data->AnimationKey;
            SetBool(_lastAnimationKey, true);
        }
    }

    /// The previous place's blend ints go back to 0, so its blend never leaks into the next pose.
    void ResetBlendInts() {
        if (this->CharacterAnimator)
            for (const auto& [name, value] : _cachedIntParams) this->CharacterAnimator->SetInteger(name, 0);
        _cachedIntParams.clear();
    }

    static const StringIntDictionary* BlendParamsOf(const InteractableObjectView& place) {
        return &place.InteractAnimationBlendParams;
    }
    using CustomKeyDelegate = engine::Delegate<void(const std::optional<CustomInteractableAnimationData>&)>;
    CustomKeyDelegate CustomKeyListener() {
        return CustomKeyDelegate::template Of<&DefaultCharacterAnimatorController::OnCustomKey>(this);
    }
    /// No key switches the place's flag off.
    void OnCustomKey(const std::optional<CustomInteractableAnimationData>& key) {
        if (key)
            OnCustomAnimationKey(key->IsTrigger, key->AnimationTriggerKey, key->AnimationBoolKey);
        else
            OnCustomAnimationKey(false, std::string(), std::string());
    }
    void FollowCustomKey(InteractableObjectView& place) { place.CustomAnimationKey.AddListener(CustomKeyListener(), false); }
    void StopFollowingCustomKey() {
        if (auto* place = _view.TryGet()) place->CustomAnimationKey.RemoveListener(CustomKeyListener());
    }

    std::string _currentInteractionBoolParam;
    std::string _currentInteractablePointBoolParam;
    std::string _currentCustomInteractionBoolParam;
    engine::Ref<InteractableObjectView> _view;
    std::string _lastAnimationKey;
    std::map<std::string, int> _cachedIntParams;
};

/// Weighted animations a controller draws from.
struct DefaultCharacterAnimationsSet {
    std::vector<WeightedAnimationParam> Animations;
    void Init() {
        for (auto& animation : Animations) animation.InitHash();
    }
    static void Describe(engine::ClassBuilder<DefaultCharacterAnimationsSet>& c) {
        c.Field<&DefaultCharacterAnimationsSet::Animations>("Animations");
    }
};

}  // namespace Tessarn
