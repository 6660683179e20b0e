/*
 * Moves and zooms the location camera by steering it towards goals. Update turns gestures into
 * _targetPoint and _targetSize, and LateUpdate eases the real position and size towards them,
 * which gives inertia and elastic zoom limits. Menu flights bypass those goals: a tween sequence
 * drives the transform and size directly, and gestures are ignored while it is active. _state
 * decides who moves the camera, and it returns to Default only when a return sequence ends. Camera
 * must be set before Rig is used, so the entry points check it first.
 */
#include "game/presentation/camera/GameCamera.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/CameraComponent.h"
#include "engine/tween/Tweens.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/input/WorldPointer.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

namespace {
constexpr const char* kEnterPoint = "Enter_Point";
// A pinch that grows the finger distance more than this in one frame is a glitch.
constexpr float kMaxPinchRatio = 10.0f;
constexpr float kMoveToPositionSeconds = 1.0f;

// The clamp on t matters for long frames: a speed of 5 over 0.3 s gives 1.5, which lands on b
// instead of passing it.
float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

/// Critically damped smoothing towards a target with a speed limit; never overshoots.
glm::vec3 SmoothDamp(const glm::vec3& current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float maxSpeed, float deltaTime) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    glm::vec3 change = current - target;
    const glm::vec3 originalTarget = target;
    // The speed limit works by shortening the distance: at 40 units per second and 0.1 s, a goal
    // 10 units away is treated as if it were 4 away.
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange && length > 0.0f) change *= maxChange / length;
    target = current - change;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 output = target + (change + temp) * decay;
    // A positive dot product means the step went past the real goal, so the result snaps to it and
    // the velocity is dropped; otherwise the camera would swing back.
    if (glm::dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = glm::vec3(0.0f);
    }
    return output;
}

engine::AnimationCurve DefaultFlightCurve() { return engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f); }
}  // namespace

// Lists the camera reference and the tuning values. Running state such as _targetPoint is left
// out, because Init takes it from the scene.
void GameCamera::Describe(engine::ClassBuilder<GameCamera>& c) {
    c.Field<&GameCamera::Camera>("Camera")
        .Field<&GameCamera::DefaultY>("DefaultY")
        .Field<&GameCamera::ZoomSensitivity>("ZoomSensitivity")
        .Field<&GameCamera::ZoomMinSize>("ZoomMinSize")
        .Field<&GameCamera::ZoomMaxSize>("ZoomMaxSize")
        .Field<&GameCamera::ZoomElasticity>("ZoomElasticity")
        .Field<&GameCamera::ZoomElasticityLerpSpeed>("ZoomElasticityLerpSpeed")
        .Field<&GameCamera::ZoomLerpSpeed>("ZoomLerpSpeed")
        .Field<&GameCamera::CloseViewZoom>("CloseViewZoom")
        .Field<&GameCamera::CloseViewOffset>("CloseViewOffset")
        .Field<&GameCamera::_offsetYK>("_offsetYK")
        .Field<&GameCamera::DefaultDampSmoothTime>("DefaultDampSmoothTime")
        .Field<&GameCamera::DampMaxSpeed>("DampMaxSpeed")
        .Field<&GameCamera::SuccessiveVelocityMult>("SuccessiveVelocityMult")
        .Field<&GameCamera::SuccessiveVelocityThreshold>("SuccessiveVelocityThreshold")
        .Field<&GameCamera::SmoothTimeVelocityDependenceModif>("SmoothTimeVelocityDependenceModif")
        .Field<&GameCamera::SmoothTimeVelocityDependenceClamp>("SmoothTimeVelocityDependenceClamp")
        .Field<&GameCamera::CamDistanceFromTarget>("CamDistanceFromTarget")
        .Field<&GameCamera::TargetMoveInDuration>("TargetMoveInDuration")
        .Field<&GameCamera::TargetMoveInCurve>("TargetMoveInCurve")
        .Field<&GameCamera::TargetMoveOutDuration>("TargetMoveOutDuration")
        .Field<&GameCamera::TargetMoveOutCurve>("TargetMoveOutCurve")
        .Field<&GameCamera::TargetZoomInDuration>("TargetZoomInDuration")
        .Field<&GameCamera::TargetZoomInCurve>("TargetZoomInCurve")
        .Field<&GameCamera::TargetZoomOutDuration>("TargetZoomOutDuration")
        .Field<&GameCamera::TargetZoomOutCurve>("TargetZoomOutCurve");
}

GameCamera::GameCamera()
    : TargetMoveInCurve(DefaultFlightCurve()),
      TargetMoveOutCurve(DefaultFlightCurve()),
      TargetZoomInCurve(DefaultFlightCurve()),
      TargetZoomOutCurve(DefaultFlightCurve()) {
    WantsUpdates(engine::kUpdate | engine::kLateUpdate);
}

// Without a camera this stops before subscribing, and Update and LateUpdate then return at once.
void GameCamera::Init() {
    if (!Camera) Camera = Owner().GetComponentInChildren<engine::CameraComponent>(true);
    if (!Camera) {
        engine::Log::Error("[Camera] {} has no camera component", Owner().Path());
        return;
    }
    _locationLoadedToken =
        EventBuses::Current().Service.Subscribe<EventLocationLoaded>(engine::Bind<&GameCamera::OnLocationLoaded>(this));
    // The goals start at the camera's own position and size, so the first LateUpdate does not pull
    // it towards the origin or a zero size.
    _targetPoint = Rig().Position();
    _targetSize = Camera->OrthographicSize;
    _defaultPosition = _targetPoint;
    _defaultSize = _targetSize;
    _smoothTime = DefaultDampSmoothTime;
}

void GameCamera::OnDestroy() {
    EventBuses::Current().Service.Unsubscribe(_locationLoadedToken);
    // The sequence calls back into this object when killed, so it is ended while the object is
    // still whole.
    _switchSequence.Kill();
    _moveTween.Kill();
    SceneSingleton<GameCamera>::OnDestroy();
}

// Dereferences Camera without a check; callers make sure it is set.
engine::Transform& GameCamera::Rig() const { return Camera->GetTransform(); }

// _pointer is filled by the first Update, so earlier calls look the pointer up themselves.
glm::vec2 GameCamera::ScreenSize() const {
    return _pointer ? _pointer->ScreenSize() : WorldPointer::Of(engine::Application::Current()).ScreenSize();
}

void GameCamera::OnApplicationFocus(bool focused) { _hasFocus = focused; }

// ---- Location ----

void GameCamera::OnLocationLoaded(const EventLocationLoaded& loaded) {
    LocationView* view = loaded.View.TryGet();
    if (!view) return;
    // The bounds are moved into world space by the view's position alone; its rotation and scale
    // are not applied.
    const glm::vec3 shift = view->GetTransform().Position();
    _boundsMin = view->Bounds.Min() + shift;
    _boundsMax = view->Bounds.Max() + shift;
    // Bounds and zoom limits are stored before the entry point is looked up, so a location without
    // one still gets its own limits.
    ZoomMinSize = view->ZoomMin;
    ZoomMaxSize = view->ZoomMax;
    GameCameraTarget* enter = view->GetCameraTarget(kEnterPoint);
    if (!enter) return;
    // Only the position snaps. The size goes through ZoomStep, which also brings a value outside
    // the location's limits back inside.
    _targetSize = enter->OrthoSize;
    MoveToPosition(enter->GetTransform().Position(), true, false);
}

// ---- Input ----

void GameCamera::Update(float) {
    if (!Camera) return;
    if (!_pointer) _pointer = &WorldPointer::Of(engine::Application::Current());
    if (!_inputService) _inputService = Get::Service<InputService>();
    RefreshCenter();
    const bool ignored = !_inputService || _inputService->IsInputLocked() || IsSwitching();
    if (!ignored) ProcessInput();
    // The pointer is followed while input is ignored too, so a drag that outlives a lock or a
    // flight does not jump when it is taken up again.
    _prevPosition = _pointer->Position();
    _prevFocus = _hasFocus;
    _prevTouchCount = static_cast<int>(_pointer->Touches().size());
}

void GameCamera::RefreshCenter() {
    const glm::vec2 size = ScreenSize();
    _currentCenterPlanePos = PlanePosition({std::floor(size.x / 2.0f), std::floor(size.y / 2.0f)});
}

// Two or more touches only zoom, while one touch or the mouse only pans. Inertia is added once, in
// the frame where the last contact is gone.
void GameCamera::ProcessInput() {
    if (float axis = _pointer->ZoomAxis(); axis != 0.0f)
        _targetSize = std::clamp(_targetSize - axis * ZoomSensitivity, ElasticMin(), ElasticMax());
    if (_pointer->Touches().size() >= 2)
        ProcessTouches();
    else
        ProcessMouse();
    if (_pointer->Touches().empty() && (_pointer->PrimaryWentUp() || _prevTouchCount > 0)) TrySuccessiveVelocity();
}

// Compares the fingers' distance on the ground now with that of the previous frame. Going from 4
// to 5 units gives a ratio of 1.25, so a size of 5 becomes 4 and the view zooms in.
void GameCamera::ProcessTouches() {
    const auto& touches = _pointer->Touches();
    const glm::vec3 p0 = PlanePosition(touches[0].Position), p1 = PlanePosition(touches[1].Position);
    const glm::vec3 q0 = PlanePosition(touches[0].Position - touches[0].Delta);
    const glm::vec3 q1 = PlanePosition(touches[1].Position - touches[1].Delta);
    const float ratio = glm::distance(p0, p1) / glm::distance(q0, q1);
    // Fingers on one ground point give a zero distance, and so an infinite, undefined or zero
    // ratio; such a frame is skipped before it can spoil _targetSize.
    if (std::isnan(ratio) || std::isinf(ratio) || ratio > kMaxPinchRatio || ratio == 0.0f) return;
    _targetSize = std::clamp(_targetSize / ratio, ElasticMin(), ElasticMax());
}

void GameCamera::ProcessMouse() {
    // In the frame of the press, _prevPosition still belongs to the pointer before it, so panning
    // starts one frame later.
    if (!_pointer->PrimaryHeld() || _pointer->PrimaryWentDown()) return;
    const glm::vec2 position = _pointer->Position();
    // Back in the window after the focus changed: the pointer starts here, with no jump.
    if (_hasFocus != _prevFocus) _prevPosition = position;
    if (position != _prevPosition) AddDelta(PlanePositionDelta(position));
}

// The bounds limit the camera's own position, not the ground point it looks at.
void GameCamera::AddDelta(const glm::vec3& delta) {
    _targetPoint.x = std::clamp(_targetPoint.x + delta.x, _boundsMin.x, _boundsMax.x);
    _targetPoint.z = std::clamp(_targetPoint.z + delta.z, _boundsMin.z, _boundsMax.z);
    _targetPoint.y += delta.y;
}

// Pushes the goal further along the current motion: at the default share of 0.2, a velocity of 10
// adds 2 units, which MovementStep then glides through.
void GameCamera::TrySuccessiveVelocity() {
    if (glm::length(_velocity) <= SuccessiveVelocityThreshold) return;
    _targetPoint += _velocity * SuccessiveVelocityMult;
    _targetPoint.x = std::clamp(_targetPoint.x, _boundsMin.x, _boundsMax.x);
    _targetPoint.z = std::clamp(_targetPoint.z, _boundsMin.z, _boundsMax.z);
}

// Gestures may pass the limits by this margin until ZoomStep pulls them back. With limits 3 and 5
// and an elasticity of 0.2, the range is 2.5 to 6.
float GameCamera::ElasticMin() const { return ZoomMinSize / (1.0f + std::abs(ZoomElasticity)); }
float GameCamera::ElasticMax() const { return ZoomMaxSize * (1.0f + std::abs(ZoomElasticity)); }

// ---- Movement ----

void GameCamera::LateUpdate(float deltaTime) {
    if (!Camera || deltaTime <= 0.0f) return;
    engine::GameObject* follow = _followTarget.TryGet();
    if (_state == GameCameraState::Following && follow) {
        // Stepping back along the view direction keeps the character in the centre of the view.
        // The location's bounds are not applied here.
        _targetPoint = follow->GetTransform().Position() - Camera->View().Forward() * CamDistanceFromTarget;
        MovementStep(deltaTime);
    } else if (_state == GameCameraState::Default) {
        MovementStep(deltaTime);
        ZoomStep(deltaTime);
    }
    const float speed = glm::length(_velocity);
    // Slow motion gets the shorter smooth time. With the defaults, speeds up to 30 give a share of
    // 0.5 and 0.1 s, while 40 gives 0.375 and 0.125 s. The result serves the next frame's step.
    const float share = speed > 0.0f ? std::min(SmoothTimeVelocityDependenceModif / speed, SmoothTimeVelocityDependenceClamp)
                                     : SmoothTimeVelocityDependenceClamp;
    _smoothTime = DefaultDampSmoothTime * (1.0f - share);
}

void GameCamera::MovementStep(float deltaTime) {
    engine::Transform& rig = Rig();
    rig.SetPosition(SmoothDamp(rig.Position(), _targetPoint, _velocity, _smoothTime, DampMaxSpeed, deltaTime));
}

// Works in two stages: the goal drifts back inside the limits, then the size follows the goal.
// With a goal of 6, a maximum of 5 and a 0.02 s frame, the goal becomes 5.9 and a size of 5
// becomes 5.036.
void GameCamera::ZoomStep(float deltaTime) {
    if (_targetSize > ZoomMaxSize)
        _targetSize = Lerp01(_targetSize, ZoomMaxSize, ZoomElasticityLerpSpeed * deltaTime);
    else if (_targetSize < ZoomMinSize)
        _targetSize = Lerp01(_targetSize, ZoomMinSize, ZoomElasticityLerpSpeed * deltaTime);
    Camera->OrthographicSize = Lerp01(Camera->OrthographicSize, _targetSize, deltaTime * ZoomLerpSpeed);
}

// Uses the hard limits, without the elastic margin gestures have, and leaves the easing to
// ZoomStep.
void GameCamera::ZoomTo(float value) { _targetSize = std::clamp(value, ZoomMinSize, ZoomMaxSize); }

// ---- Ground ----

glm::vec3 GameCamera::PlanePosition(glm::vec2 screenPoint) const {
    if (!Camera) return glm::vec3(0.0f);
    engine::Ray ray = Camera->ScreenPointToRay(screenPoint, ScreenSize());
    glm::vec3 hit;
    return ray.HitPlaneY(0.0f, hit) ? hit : glm::vec3(0.0f);
}

glm::vec3 GameCamera::PlanePositionDelta(glm::vec2 screenPoint) const {
    if (screenPoint == _prevPosition || !Camera) return glm::vec3(0.0f);
    const glm::vec2 size = ScreenSize();
    glm::vec3 before, now;
    if (!Camera->ScreenPointToRay(_prevPosition, size).HitPlaneY(0.0f, before)) return glm::vec3(0.0f);
    if (!Camera->ScreenPointToRay(screenPoint, size).HitPlaneY(0.0f, now)) return glm::vec3(0.0f);
    // Previous minus current makes the ground stick to the pointer: dragging from ground x 2 to 5
    // gives -3, so the camera moves left.
    return before - now;
}

glm::vec3 GameCamera::GetTargetPosWithOffset(const glm::vec3& position, bool defaultOffset) const {
    // The y of this 2D offset carries the ground z.
    const glm::vec2 offset = defaultOffset ? glm::vec2(CloseViewOffset.x, CloseViewOffset.z) : glm::vec2(0.0f);
    const float k = 1.0f + position.y * _offsetYK;
    const glm::vec3 forward = Camera ? Camera->View().Forward() : glm::vec3(0.0f, 0.0f, 1.0f);
    // Height comes from DefaultY, never from the point. For a point at x 10, no offset, forward.x
    // 0.5 and a distance of 50, the camera's x is -15.
    return {position.x + offset.x * k - forward.x * CamDistanceFromTarget, DefaultY,
            position.z + offset.y * k - forward.z * CamDistanceFromTarget};
}

// ---- Flights ----

void GameCamera::MoveToPosition(const glm::vec3& position, bool instantly, bool ignoreOffset) {
    if (!Camera) return;
    const glm::vec3 goal = ignoreOffset ? position : GetTargetPosWithOffset(position, false);
    _targetPoint = goal;
    // A newer pan replaces the one still running instead of pulling against it.
    _moveTween.Kill();
    if (instantly) {
        Rig().SetPosition(goal);
        return;
    }
    engine::Ref<GameCamera> self(this);
    _moveTween = engine::Tweens::To<float>([] { return 0.0f; },
                              [self, goal](const float& v) {
                                  GameCamera* camera = self.TryGet();
                                  if (!camera || !camera->Camera) return;
                                  engine::Transform& rig = camera->Rig();
                                  const glm::vec3 from = rig.Position();
                                  // Each step covers the share v of the distance still left, not
                                  // of the whole way, so the pan runs ahead of v and lands on the
                                  // goal when v reaches 1.
                                  rig.SetPosition(from + (goal - from) * std::clamp(v, 0.0f, 1.0f));
                                  // The free movement follows the flight instead of pulling against it.
                                  camera->_targetPoint = rig.Position();
                              },
                              1.0f, kMoveToPositionSeconds)
        .SetTarget(*this);
}

void GameCamera::SwitchToViewTarget(GameCameraTarget& target, bool defaultOffset) {
    SwitchToViewTransform(target.Owner(), target.OverrideOrthoSize ? target.OrthoSize : CloseViewZoom, defaultOffset);
}

void GameCamera::SwitchToViewTransform(engine::GameObject& target, bool defaultOffset) {
    SwitchToViewTransform(target, CloseViewZoom, defaultOffset);
}

void GameCamera::SwitchToViewTransform(engine::GameObject& target, float orthoSize, bool defaultOffset) {
    // Asking again for the current target does not restart its flight.
    if (!Camera || _currentViewTarget.TryGet() == &target) return;
    _currentViewTarget = engine::Ref<engine::GameObject>(&target);
    // A running return ends as killed and sets Default first, so this position is the one saved.
    _switchSequence.Kill();
    // Flying from one target straight to another skips this block, so a later return still goes to
    // the view saved before the first.
    if (_state == GameCameraState::Default) {
        _targetPoint = Rig().Position();
        _defaultPosition = Rig().Position();
        _defaultSize = Camera->OrthographicSize;
    }
    _state = GameCameraState::BuildingView;
    engine::CameraComponent* camera = Camera.Get();
    engine::Ref<engine::CameraComponent> cameraRef = Camera;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // The end point is computed once, here; a target that moves during the flight is not tracked.
    sequence.Append(engine::Tweens::Move(Rig(), GetTargetPosWithOffset(target.GetTransform().Position(), defaultOffset),
                                         TargetMoveInDuration)
                        .SetEase(TargetMoveInCurve));
    sequence.Join(engine::Tweens::To<float>([cameraRef] { return cameraRef ? cameraRef->OrthographicSize : 0.0f; },
                                            [cameraRef](const float& v) {
                                                if (cameraRef) cameraRef->OrthographicSize = v;
                                            },
                                            orthoSize, TargetZoomInDuration)
                      .SetEase(TargetZoomInCurve)
                      .SetTarget(*camera));
    sequence.SetUpdate(engine::TweenUpdate::Late).SetTarget(*this).OnKill(engine::Bind<&GameCamera::OnSwitchEnded>(this));
    _switchSequence = sequence;
}

// _state stays BuildingView, so the camera rests on the target until SwitchToDefaultState is
// called.
void GameCamera::OnSwitchEnded() { _switchSequence = engine::Sequence(); }

void GameCamera::SwitchToDefaultState(bool returnToPrevPos) {
    if (!Camera) return;
    RefreshCenter();
    _switchSequence.Kill();
    if (_state == GameCameraState::Default && !_currentViewTarget) {
        // Nothing was focused since the last return: there is no saved view to go back to, so the
        // view stays as it is rather than flying to a stale one.
        _defaultPosition = Rig().Position();
        _defaultSize = Camera->OrthographicSize;
    }
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (returnToPrevPos) {
        _currentViewTarget.Reset();
        sequence.Append(engine::Tweens::Move(Rig(), _defaultPosition, TargetMoveOutDuration).SetEase(TargetMoveOutCurve));
    } else if (engine::GameObject* target = _currentViewTarget.TryGet()) {
        // Only the size is tweened in this case. The new goal takes effect once the sequence ends
        // and MovementStep runs again.
        _targetPoint = GetTargetPosWithOffset(target->GetTransform().Position(), true);
        _currentViewTarget.Reset();
    }
    engine::Ref<engine::CameraComponent> cameraRef = Camera;
    sequence.Join(engine::Tweens::To<float>([cameraRef] { return cameraRef ? cameraRef->OrthographicSize : 0.0f; },
                                            [cameraRef](const float& v) {
                                                if (cameraRef) cameraRef->OrthographicSize = v;
                                            },
                                            _defaultSize, TargetZoomOutDuration)
                      .SetEase(TargetZoomOutCurve)
                      .SetTarget(*Camera.Get()));
    sequence.SetUpdate(engine::TweenUpdate::Late).SetTarget(*this).OnKill(engine::Bind<&GameCamera::OnReturnEnded>(this));
    _switchSequence = sequence;
}

// Until this runs the old state holds, so a followed character is still followed while the size
// returns.
void GameCamera::OnReturnEnded() {
    _state = GameCameraState::Default;
    _switchSequence = engine::Sequence();
}

// Only records the target; LateUpdate does the moving.
void GameCamera::SwitchToFollow(engine::GameObject& target) {
    _state = GameCameraState::Following;
    _followTarget = engine::Ref<engine::GameObject>(&target);
}

}  // namespace Tessarn
