#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/framework/events/SubscriptionToken.h"
#include "game/framework/singletons/SceneSingleton.h"
#include "game/presentation/camera/GameCameraState.h"

namespace engine {
class CameraComponent;
class GameObject;
class Transform;
}  // namespace engine

namespace Tessarn {

class GameCameraTarget;
class InputService;
class WorldPointer;
struct EventLocationLoaded;

/// The one orthographic camera over the location: drags pan it with inertia, pinches and the wheel
/// zoom it with an elastic overshoot, the location's bounds hold it, menus fly it to a target and
/// back, and it can follow a character. Free movement and flights move the same transform, the
/// camera component's.
class GameCamera : public SceneSingleton<GameCamera> {
    ENGINE_CLASS(GameCamera, SceneSingleton<GameCamera>)
public:
    static void Describe(engine::ClassBuilder<GameCamera>& c);
    GameCamera();

    engine::Ref<engine::CameraComponent> Camera;
    /// World height of the camera position computed for a focus target.
    float DefaultY = 23.0f;
    float ZoomSensitivity = 1.0f;
    float ZoomMinSize = 3.0f;
    float ZoomMaxSize = 5.0f;
    /// How far a gesture may push past the limits, as a share of them.
    float ZoomElasticity = 0.2f;
    float ZoomElasticityLerpSpeed = 5.0f;
    float ZoomLerpSpeed = 2.0f;
    float CloseViewZoom = 3.0f;
    /// Ground offset (x and z) added to a focused point; grows by _offsetYK per unit of its height.
    glm::vec3 CloseViewOffset{0.0f};
    float _offsetYK = 0.0f;
    float DefaultDampSmoothTime = 0.2f;
    float DampMaxSpeed = 40.0f;
    /// Inertia: the share of the movement velocity added to the target when a drag ends, above
    /// the threshold speed.
    float SuccessiveVelocityMult = 0.2f;
    float SuccessiveVelocityThreshold = 1.0f;
    float SmoothTimeVelocityDependenceModif = 15.0f;
    float SmoothTimeVelocityDependenceClamp = 0.5f;
    float CamDistanceFromTarget = 50.0f;
    float TargetMoveInDuration = 0.4f;
    engine::AnimationCurve TargetMoveInCurve;
    float TargetMoveOutDuration = 0.4f;
    engine::AnimationCurve TargetMoveOutCurve;
    float TargetZoomInDuration = 0.4f;
    engine::AnimationCurve TargetZoomInCurve;
    float TargetZoomOutDuration = 0.4f;
    engine::AnimationCurve TargetZoomOutCurve;

    /// Pans to a ground point, over a second or at once; unless `ignoreOffset` the point is first
    /// turned into the camera position that looks at it.
    void MoveToPosition(const glm::vec3& position, bool instantly, bool ignoreOffset);
    void SwitchToViewTarget(GameCameraTarget& target, bool defaultOffset);
    void SwitchToViewTransform(engine::GameObject& target, bool defaultOffset);
    void SwitchToViewTransform(engine::GameObject& target, float orthoSize, bool defaultOffset);
    /// Back to free play: to the saved position, or on from where the focus looked.
    void SwitchToDefaultState(bool returnToPrevPos);
    void SwitchToFollow(engine::GameObject& target);
    void ZoomTo(float value);

    /// The ground point under a screen point; (0,0,0) when the ray misses the ground.
    glm::vec3 PlanePosition(glm::vec2 screenPoint) const;
    /// The ground point under the previous pointer position minus the one under `screenPoint`.
    glm::vec3 PlanePositionDelta(glm::vec2 screenPoint) const;
    /// The camera position that looks at `position`.
    glm::vec3 GetTargetPosWithOffset(const glm::vec3& position, bool defaultOffset) const;

    /// The ground point under the screen centre, refreshed every frame.
    glm::vec3 CurrentCenterPlanePos() const { return _currentCenterPlanePos; }
    GameCameraState State() const { return _state; }
    float TargetSize() const { return _targetSize; }
    glm::vec3 TargetPoint() const { return _targetPoint; }
    glm::vec3 Velocity() const { return _velocity; }
    bool IsSwitching() const { return _switchSequence.IsActive(); }

    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void OnApplicationFocus(bool focused) override;

protected:
    void Init() override;
    void OnDestroy() override;

private:
    engine::Transform& Rig() const;
    glm::vec2 ScreenSize() const;
    void OnLocationLoaded(const EventLocationLoaded& loaded);
    void RefreshCenter();
    void ProcessInput();
    void ProcessTouches();
    void ProcessMouse();
    void AddDelta(const glm::vec3& delta);
    void TrySuccessiveVelocity();
    float ElasticMin() const;
    float ElasticMax() const;
    void MovementStep(float deltaTime);
    void ZoomStep(float deltaTime);
    void OnSwitchEnded();
    void OnReturnEnded();

    WorldPointer* _pointer = nullptr;
    InputService* _inputService = nullptr;
    glm::vec2 _prevPosition{0.0f};
    bool _hasFocus = true;
    bool _prevFocus = true;
    glm::vec3 _boundsMin{-1e6f};
    glm::vec3 _boundsMax{1e6f};
    GameCameraState _state = GameCameraState::Default;
    glm::vec3 _defaultPosition{0.0f};
    float _defaultSize = 0.0f;
    engine::Sequence _switchSequence;
    engine::Tween _moveTween;
    engine::Ref<engine::GameObject> _currentViewTarget;
    glm::vec3 _targetPoint{0.0f};
    float _targetSize = 0.0f;
    glm::vec3 _velocity{0.0f};
    int _prevTouchCount = 0;
    float _smoothTime = 0.2f;
    engine::Ref<engine::GameObject> _followTarget;
    glm::vec3 _currentCenterPlanePos{0.0f};
    SubscriptionToken _locationLoadedToken;
};

}  // namespace Tessarn
