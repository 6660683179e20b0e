#pragma once
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"
#include "game/characters/framework/CharacterAnimatorControllers.h"
#include "game/characters/views/BaseCharacterView.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/views/ViewGenerator.h"

namespace Tessarn {

/// The rotation that looks along a direction of the ground plane.
inline glm::quat LookAlongGround(const glm::vec3& direction) {
    return glm::angleAxis(std::atan2(direction.x, direction.z), glm::vec3(0, 1, 0));
}

/// Turns `current` towards `target` by the fraction `t`, the short way round.
inline glm::quat TurnTowards(const glm::quat& current, const glm::quat& target, float t) {
    // A target on the far side of the sphere is the same rotation taken as its opposite.
    const glm::quat near = glm::dot(current, target) < 0 ? -target : target;
    return glm::normalize(current * (1 - t) + near * t);
}

/// The scene view every character kind shares: it stands where its character stands, turns along
/// its walk or to the place it uses, is filed in the shared table of character views while bound,
/// and goes back to whichever pool gave it out when its character is destroyed.
template <class TViewOrigin>
class GenericCharacterView : public BaseCharacterView, public IScenePoolObject, public ICharacterViewOriginListener {
    ENGINE_CLASS(GenericCharacterView, BaseCharacterView)
public:
    static void Describe(engine::ClassBuilder<GenericCharacterView>&) {}
    GenericCharacterView() { WantsUpdates(engine::kUpdate); }

    EventVariable<CharacterViewOrigin*>& BaseViewOrigin() final { return _baseViewOrigin; }
    TViewOrigin* Origin() const { return _origin; }
    /// Whether the last position change moved the view on the ground plane.
    bool IsMoving() const { return _isMoving; }
    BaseCharacterAnimatorController* AnimatorController() const { return _animatorController.get(); }

    /// Binds the view to a character; none unbinds it. A view of another kind binds to none.
    virtual void SetOrigin(CharacterViewOrigin* origin) {
        UnsubscribeFromOrigin();
        ForgetFiling();
        _origin = dynamic_cast<TViewOrigin*>(origin);
        if (!_origin) {
            _baseViewOrigin = nullptr;
            return;
        }
        EnsureController();
        _prevPosition = _origin->Position.Value();
        GetTransform().SetPosition(_prevPosition);
        _targetRotation = GetTransform().Rotation();
        _origin->CurrentInteractedObject.AddListener(PlaceListener(), false);
        _origin->OnDestroy.template Add<&GenericCharacterView::ReleaseOnDestroy>(this);
        _baseViewOrigin = _origin;
        _filedId = _origin->Id;
        _filed = true;
        Get::ViewVars().CharacterViews.Set(_filedId, engine::Ref<IView>(this));
        if (_animatorController) _animatorController->SetOrigin(_origin);
    }

    /// Stops following the character (the view stays filed until it returns to its pool).
    virtual void UnsubscribeFromOrigin() {
        if (!_origin) return;
        _origin->CurrentInteractedObject.RemoveListener(PlaceListener());
        // A pooled view is never released again under its former character.
        _origin->OnDestroy.template Remove<&GenericCharacterView::ReleaseOnDestroy>(this);
        if (_animatorController) _animatorController->Unsubscribe();
        _origin = nullptr;
    }

    void OnSpawnFromPool() override {}
    void OnReturnToPool() override {
        UnsubscribeFromOrigin();
        ForgetFiling();
        _baseViewOrigin = nullptr;
    }

    void SwitchOff() override {
        BaseCharacterView::SwitchOff();
        OnReturnToPool();
    }

protected:
    void Awake() override { EnsureController(); }
    void OnDestroy() override {
        OnReturnToPool();
        BaseCharacterView::OnDestroy();
    }

    void Update(float deltaTime) override {
        _frameTime = deltaTime;
        // A view waiting in its pool stays as it was left.
        if (!_origin) return;
        UpdatePosition(_origin->Position.Value());
        UpdateRotation(deltaTime);
    }

    virtual void UpdatePosition(const glm::vec3& position) {
        GetTransform().SetPosition(position);
        glm::vec3 step = position - _prevPosition;
        step.y = 0;
        // Standing still, or only rising or sinking, keeps the last facing.
        _isMoving = glm::dot(step, step) > 1e-10f;
        if (_isMoving) _targetRotation = LookAlongGround(step);
        _prevPosition = position;
    }

    virtual void UpdateRotation(float deltaTime) {
        const auto& place = _origin->CurrentInteractedObject.Value();
        if (place && place->UseRootRotation) _targetRotation = place->GetTransform().Rotation();
        const float t = std::min(1.0f, deltaTime * _rotationLerpSpeed);
        GetTransform().SetRotation(TurnTowards(GetTransform().Rotation(), _targetRotation, t));
    }

    /// The kind's own controller; none sets no animator parameters.
    virtual std::unique_ptr<BaseCharacterAnimatorController> CreateAnimatorController() { return nullptr; }

    engine::Animator* CharacterAnimator() const { return Owner().template GetComponent<engine::Animator>(); }

    float _rotationLerpSpeed = 5;
    /// The length of the frame being stepped.
    float _frameTime = 0;
    glm::vec3 _prevPosition{0.0f};
    glm::quat _targetRotation{1, 0, 0, 0};
    bool _isMoving = false;

private:
    using PlaceDelegate = engine::Delegate<void(const engine::Ref<InteractableObjectView>&)>;
    PlaceDelegate PlaceListener() { return PlaceDelegate::template Of<&GenericCharacterView::OnPlace>(this); }

    void EnsureController() {
        if (!_controllerMade) {
            _controllerMade = true;
            _animatorController = CreateAnimatorController();
        }
    }

    void OnPlace(const engine::Ref<InteractableObjectView>& place) {
        if (!place) return;
        _targetRotation = place->GetTransform().Rotation();
        if (place->InstantRotate && place->UseRootRotation) GetTransform().SetRotation(_targetRotation);
    }

    /// Back to the pool that gave the view out: the shared scene pool ignores a view it did not
    /// hand out, and so does the view generator.
    void ReleaseOnDestroy() {
        engine::Ref<GenericCharacterView> self(this);
        ObjectPoolExtensions::Release(*this);
        if (self && isActive()) ViewGenerator::ReleaseItemView(*this);
        if (self) OnReturnToPool();
    }

    void ForgetFiling() {
        if (!_filed) return;
        _filed = false;
        if (!engine::Application::Exists()) return;
        auto& views = Get::ViewVars().CharacterViews;
        if (views.Contains(_filedId, engine::Ref<IView>(this))) views.Remove(_filedId);
    }

    std::unique_ptr<BaseCharacterAnimatorController> _animatorController;
    bool _controllerMade = false;
    TViewOrigin* _origin = nullptr;
    EventVariable<CharacterViewOrigin*> _baseViewOrigin{nullptr};
    std::int32_t _filedId = 0;
    bool _filed = false;
};

}  // namespace Tessarn
