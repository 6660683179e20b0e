/*
 * Shows a vehicle by listening to its view origin: position changes move the object and set a
 * target heading, and changes of the moving flag switch the animator, effect and tweens. The
 * heading is only a goal, which Update approaches a little each frame. SetOrigin binds the view
 * and files it under the vehicle's id; the origin's destruction, a return to the pool or the
 * component's own end undoes both. Seats are handed out by passenger identity, in a list that runs
 * parallel to the seat objects.
 */
#include "game/characters/vehicles/TransportView.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene3d/ParticleEmitter.h"
#include "engine/tween/TweenAnimation.h"
#include "game/characters/vehicles/Transport.h"
#include "game/framework/pools/CommonLocalPool.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

namespace {
// Steps shorter than this (a vehicle standing still, or rising alone) keep the heading.
constexpr float kMinTurnDistanceSquared = 1e-8f;
}  // namespace

TransportAnimatorController::TransportAnimatorController(engine::Animator* animator) : _animator(animator) {}

void TransportAnimatorController::SetOrigin(const std::shared_ptr<TransportViewOrigin>& origin) {
    Unsubscribe();
    _origin = origin;
    if (_origin) _origin->IsMoving.AddListener(engine::Bind<&TransportAnimatorController::OnMovingChanged>(this), true);
}

void TransportAnimatorController::Unsubscribe() {
    if (_origin) _origin->IsMoving.RemoveListener(engine::Bind<&TransportAnimatorController::OnMovingChanged>(this));
    _origin.reset();
}

void TransportAnimatorController::OnMovingChanged(bool isMoving) {
    if (auto* animator = _animator.TryGet()) animator->SetBool("IsMoving", isMoving);
}

void TransportView::Describe(engine::ClassBuilder<TransportView>& c) {
    c.Field<&TransportView::RotationLerpSpeed>("_rotationLerpSpeed")
        .Field<&TransportView::_animator>("_animator")
        .Field<&TransportView::_seatPlaces>("_seatPlaces")
        .Field<&TransportView::_movingEffect>("_movingEffect")
        .Field<&TransportView::_tweens>("_tweens");
}

TransportView::TransportView() { WantsUpdates(engine::kUpdate); }

TransportView::~TransportView() = default;

void TransportView::Awake() {
    _animatorController = std::make_unique<TransportAnimatorController>(_animator.TryGet());
    // Dead references go before the occupier list is sized, because both lists share their
    // indexes. With no seat left, the view's own object serves as the single one.
    _seatPlaces.erase(std::remove_if(_seatPlaces.begin(), _seatPlaces.end(), [](const auto& s) { return !s.IsAlive(); }),
                      _seatPlaces.end());
    if (_seatPlaces.empty()) _seatPlaces.emplace_back(&Owner());
    _seatPlacesOccupiers.assign(_seatPlaces.size(), nullptr);
    _previousPosition = GetTransform().Position();
    _targetRotation = GetTransform().Rotation();
}

void TransportView::SetOrigin(const std::shared_ptr<TransportViewOrigin>& origin) {
    // Both calls need the old _origin: the first takes the listeners off, the second removes the
    // release handler and the registry entry and then clears the pointer.
    UnsubscribeFromOrigin();
    Unregister();
    _origin = origin;
    if (!_origin) return;
    // Starting from the vehicle's present position makes the immediate call below a zero step, so
    // the view keeps its heading instead of turning along the jump from its former place.
    _previousPosition = _origin->Position.Value();
    _origin->Position.AddListener(engine::Bind<&TransportView::OnPositionChanged>(this), true);
    _origin->IsMoving.AddListener(engine::Bind<&TransportView::OnMovingChanged>(this), true);
    _origin->OnDestroy.Add(engine::Bind<&TransportView::OnOriginDestroyed>(this));
    if (_animatorController) _animatorController->SetOrigin(_origin);
    auto& views = Get::ViewVars().TransportViews;
    if (views.ContainsKey(_origin->Id)) {
        engine::Log::Error("[Vehicles] a second view for vehicle {}; the newer one is shown", _origin->Id);
        views.Set(_origin->Id, engine::Ref<TransportView>(this));
    } else {
        views.Add(_origin->Id, engine::Ref<TransportView>(this));
    }
}

void TransportView::UnsubscribeFromOrigin() {
    if (_origin) {
        _origin->Position.RemoveListener(engine::Bind<&TransportView::OnPositionChanged>(this));
        _origin->IsMoving.RemoveListener(engine::Bind<&TransportView::OnMovingChanged>(this));
    }
    if (_animatorController) _animatorController->Unsubscribe();
}

void TransportView::Unregister() {
    if (!_origin) return;
    // The release handler goes too, so a view taken again from the pool is never released by the
    // vehicle it served before.
    _origin->OnDestroy.Remove(engine::Bind<&TransportView::OnOriginDestroyed>(this));
    Get::ViewVars().TransportViews.Remove(_origin->Id, engine::Ref<TransportView>(this));
    _origin.reset();
}

void TransportView::OnOriginDestroyed() {
    // When Release returns false, the clean-up is run directly, so the view still lets go of the
    // destroyed vehicle's origin.
    if (!ObjectPoolExtensions::Release(*this)) OnReturnToPool();
}

void TransportView::OnReturnToPool() {
    UnsubscribeFromOrigin();
    Unregister();
    std::fill(_seatPlacesOccupiers.begin(), _seatPlacesOccupiers.end(), nullptr);
    // A vehicle that left still had its engine running; the next one starts standing.
    ShowMoving(false);
}

void TransportView::OnDestroy() {
    UnsubscribeFromOrigin();
    Unregister();
}

void TransportView::OnPositionChanged(const glm::vec3& position) {
    GetTransform().SetPosition(position);
    // Height is left out, so a slope never tilts the vehicle. The angle runs from +z towards +x: a
    // step of (2, 0, 0) gives atan2(2, 0), a quarter turn about the y axis, and (0, 0, 2) gives no
    // turn.
    const glm::vec3 flat(position.x - _previousPosition.x, 0.0f, position.z - _previousPosition.z);
    if (glm::dot(flat, flat) > kMinTurnDistanceSquared)
        _targetRotation = glm::angleAxis(std::atan2(flat.x, flat.z), glm::vec3(0, 1, 0));
    _previousPosition = position;
}

void TransportView::OnMovingChanged(bool isMoving) {
    // Listening with `execute` calls this with the current value; only a real change restarts
    // the effect and the tweens.
    if (_origin && isMoving == _origin->IsMoving.PreviousValue()) return;
    ShowMoving(isMoving);
}

void TransportView::ShowMoving(bool isMoving) {
    if (auto* effect = _movingEffect.TryGet()) effect->SetEnabled(isMoving);
    for (const auto& tween : _tweens)
        if (auto* t = tween.TryGet()) {
            if (isMoving) t->Play();
            else t->Stop(false);
        }
}

void TransportView::Update(float deltaTime) { UpdateRotation(deltaTime); }

void TransportView::UpdateRotation(float deltaTime) {
    const glm::quat current = GetTransform().Rotation();
    glm::quat target = _targetRotation;
    // The short way round: q and -q are the same turn.
    if (glm::dot(current, target) < 0.0f) target = -target;
    // At the default speed of 5, a frame of 0.02 s covers a tenth of the remaining way. From 0.2 s
    // on the share is held at 1, so a long frame lands on the target rather than beyond it.
    const float t = std::min(1.0f, deltaTime * RotationLerpSpeed);
    glm::quat next = current * (1.0f - t) + target * t;
    // A straight blend of two unit quaternions comes out shorter than one: halfway through a 90
    // degree turn its length is about 0.92. Dividing by the length makes it a rotation again, and
    // a length near zero is not divided by.
    const float length = glm::length(next);
    if (length < 1e-6f) return;
    GetTransform().SetRotation(next / length);
}

// Only the target changes here: UpdateRotation turns the view over the following frames, and the
// next step long enough to set a heading replaces it.
void TransportView::SetTargetRotationForced(const glm::vec3& eulerAngles) {
    _targetRotation = glm::quat(glm::radians(eulerAngles));
}

engine::Transform* TransportView::TryOccupySeatPlace(const void* occupier) {
    if (_seatPlaces.empty()) return &GetTransform();
    // The held seat is looked for first, so a passenger asking twice does not take two.
    for (std::size_t i = 0; i < _seatPlacesOccupiers.size(); ++i)
        if (occupier && _seatPlacesOccupiers[i] == occupier) return &_seatPlaces[i]->GetTransform();
    for (std::size_t i = 0; i < _seatPlacesOccupiers.size(); ++i)
        if (!_seatPlacesOccupiers[i]) {
            // A null occupier gets the first free seat but leaves it free, as null also marks an
            // empty one.
            _seatPlacesOccupiers[i] = occupier;
            return &_seatPlaces[i]->GetTransform();
        }
    // With two seats both held, a third passenger gets the first seat's transform without being
    // recorded, so freeing that passenger later changes nothing.
    return &_seatPlaces.front()->GetTransform();
}

void TransportView::FreeSeatPlace(const void* occupier) {
    for (auto& seat : _seatPlacesOccupiers)
        if (occupier && seat == occupier) {
            seat = nullptr;
            return;
        }
}

}  // namespace Tessarn
