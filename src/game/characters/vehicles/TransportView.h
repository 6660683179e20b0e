#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/framework/pools/ScenePoolObject.h"

namespace engine {
class Animator;
class GameObject;
class ParticleEmitter;
class Transform;
class TweenAnimation;
}  // namespace engine

namespace Tessarn {

class TransportViewOrigin;

/// Sets the animator's "IsMoving" from a vehicle's view origin.
class TransportAnimatorController : public engine::Lifetime {
public:
    explicit TransportAnimatorController(engine::Animator* animator);
    ~TransportAnimatorController() { Unsubscribe(); }
    TransportAnimatorController(const TransportAnimatorController&) = delete;
    TransportAnimatorController& operator=(const TransportAnimatorController&) = delete;

    void SetOrigin(const std::shared_ptr<TransportViewOrigin>& origin);
    void Unsubscribe();

private:
    void OnMovingChanged(bool isMoving);

    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<TransportViewOrigin> _origin;
};

/// The pooled scene view of a vehicle: it follows the vehicle's position, turns towards where it
/// drives on the ground plane, runs its moving effect and tweens while it drives, and offers its
/// seats to passengers.
class TransportView : public engine::Component, public IScenePoolObject {
    ENGINE_CLASS(TransportView, engine::Component)
public:
    static void Describe(engine::ClassBuilder<TransportView>& c);
    TransportView();
    ~TransportView() override;

    /// Binds to a vehicle's view origin, releasing the previous one; the view goes back to the
    /// shared pool when the origin is destroyed.
    void SetOrigin(const std::shared_ptr<TransportViewOrigin>& origin);
    void UnsubscribeFromOrigin();
    const std::shared_ptr<TransportViewOrigin>& Origin() const { return _origin; }

    /// The seat of `occupier` (compared by identity): the one it holds, else the first free one
    /// (now its), else the first seat, shared.
    engine::Transform* TryOccupySeatPlace(const void* occupier);
    void FreeSeatPlace(const void* occupier);
    std::size_t SeatCount() const { return _seatPlaces.size(); }

    /// Turns towards three Euler angles in degrees from here on (the truck at its stop).
    void SetTargetRotationForced(const glm::vec3& eulerAngles);
    const glm::quat& TargetRotation() const { return _targetRotation; }

    void OnSpawnFromPool() override {}
    void OnReturnToPool() override;
    void Update(float deltaTime) override;

    float RotationLerpSpeed = 5;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPositionChanged(const glm::vec3& position);
    void OnMovingChanged(bool isMoving);
    void ShowMoving(bool isMoving);
    void OnOriginDestroyed();
    void UpdateRotation(float deltaTime);
    void Unregister();

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::GameObject>> _seatPlaces;
    engine::Ref<engine::ParticleEmitter> _movingEffect;
    std::vector<engine::Ref<engine::TweenAnimation>> _tweens;
    std::unique_ptr<TransportAnimatorController> _animatorController;
    glm::vec3 _previousPosition{0.0f};
    glm::quat _targetRotation{1, 0, 0, 0};
    std::vector<const void*> _seatPlacesOccupiers;
    std::shared_ptr<TransportViewOrigin> _origin;
};

}  // namespace Tessarn
