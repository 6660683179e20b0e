#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterInteractionProgress.h"
#include "game/characters/framework/CharacterViewOrigin.h"
#include "game/characters/framework/ICharacter.h"
#include "game/characters/waypoints/WaypointMovement.h"

namespace Tessarn {

/// The walking speed every character is made with (the gameplay settings' value).
float CharactersWalkSpeed();

/// The common base of every character kind: its walk, the timer of its use of a place, and the
/// observable view state that its scene view follows. `TViewOrigin` is the kind's view state.
template <class TViewOrigin>
class BaseCharacter : public ICharacter {
    static_assert(std::is_base_of_v<CharacterViewOrigin, TViewOrigin>);

public:
    ~BaseCharacter() override = default;

    std::int32_t Id() const final { return _id; }
    CharacterInteractionProgress& InteractionProgress() final { return _interactionProgress; }
    engine::Multicast<>& OnNextDestroy() final { return _onNextDestroy; }
    float IncomeBonus() const final { return _incomeBonus; }
    void SetIncomeBonus(float bonus) final { _incomeBonus = bonus; }
    bool IsDestroyed() const final { return _isDestroyed; }

    TViewOrigin& ViewOrigin() { return *_viewOrigin; }
    const TViewOrigin& ViewOrigin() const { return *_viewOrigin; }
    WaypointMovement& Movement() { return *_movement; }
    const WaypointMovement& Movement() const { return *_movement; }
    glm::vec3 Position() const final { return _movement->CurrentPosition().Value(); }

    bool IsMoving() const override { return _movement->IsMoving(); }

    void Update(float deltaTime, float totalTime) override {
        (void)totalTime;
        _movement->Update(deltaTime);
        try {
            UpdateViewOrigin();
        } catch (const std::exception& e) {
            engine::Log::Error("[View] {}", e.what());
        }
        _interactionProgress.Update(deltaTime);
    }

    virtual void UpdateViewOrigin() {
        _viewOrigin->Position = Position();
        _viewOrigin->IsMoving = IsMoving();
        _viewOrigin->InteractionProgress = _interactionProgress.GetActionProgress();
    }

    /// Only the first call acts: it tells the one-shot listeners, drops them, ends the
    /// character's lifetime (so its pending callbacks fall silent) and tells its view.
    void Destroy() override {
        if (_isDestroyed) return;
        _isDestroyed = true;
        if (_onNextDestroy.Count() > 0) _onNextDestroy.Invoke();
        _onNextDestroy.Clear();
        EndLifetime();
        _viewOrigin->Destroy();
    }

    /// Shows an income floating above the character; a view-side failure is logged and dropped.
    void ProduceIncomeAnimation(float amount) {
        try {
            _viewOrigin->AnimateIncome(amount);
        } catch (const std::exception& e) {
            engine::Log::Error("[View] {}", e.what());
        }
    }

protected:
    BaseCharacter(std::int32_t id, glm::vec3 startPosition)
        : _id(id), _movement(std::make_unique<WaypointMovement>(startPosition, CharactersWalkSpeed())) {}

    /// The second half of construction, once the kind's `CreateViewOrigin` can be called.
    void InitViewOrigin() {
        _viewOrigin = CreateViewOrigin();
        _viewOrigin->Id = _id;
        _viewOrigin->CharacterType = Type();
        using NodeListener = EventVariable<engine::Ref<MapWaypoint>>::Listener;
        // The movement and the view state both belong to the character, so neither outlives the other.
        _movement->CurrentStartMapWaypoint.AddListener(
            NodeListener::Unowned([origin = _viewOrigin.get()](const engine::Ref<MapWaypoint>& node) {
                origin->CurrentStartMapWaypoint = node;
            }),
            true);
        _movement->CurrentEndMapWaypoint.AddListener(
            NodeListener::Unowned([origin = _viewOrigin.get()](const engine::Ref<MapWaypoint>& node) {
                origin->CurrentEndMapWaypoint = node;
            }),
            true);
    }

    virtual std::unique_ptr<TViewOrigin> CreateViewOrigin() = 0;

    /// The binding every kind shares: a view of kind `TView` follows this character's view state
    /// and is kept in `bound`. None when the view is of another kind.
    template <class TView>
    TView* BindViewOfKind(engine::Component* view, engine::Ref<TView>& bound) {
        auto* typed = dynamic_cast<TView*>(view);
        if (!typed) return nullptr;
        typed->SetOrigin(&ViewOrigin());
        bound = engine::Ref<TView>(typed);
        return typed;
    }

private:
    std::int32_t _id;
    float _incomeBonus = 1.0f;
    bool _isDestroyed = false;
    std::unique_ptr<WaypointMovement> _movement;
    CharacterInteractionProgress _interactionProgress;
    std::unique_ptr<TViewOrigin> _viewOrigin;
    engine::Multicast<> _onNextDestroy;
};

}  // namespace Tessarn
