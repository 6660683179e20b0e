#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "game/characters/framework/CharacterAIModule.h"
#include "game/characters/pets/PetCharacterState.h"
#include "game/framework/values/EventVariable.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

class Building;
class InteractableObject;
class ManagerCharacter;

/// The manager's decision loop: choose a free manager place of an open building at random, walk
/// there, take a place of that building, use it for its duration, and choose again.
class ManagerCharacterAI : public CharacterAIModule<ManagerCharacter> {
public:
    using ResultCallback = std::function<void(GuestActionResult)>;

    /// How long the manager stands before choosing again after a building refused it.
    static constexpr float kRefusalPauseSeconds = 1.0f;
    /// How long the manager stands before looking again when no place was free or a place was lost.
    static constexpr float kRestSeconds = 5.0f;
    /// The use of a place without a duration of its own in a building without a service duration.
    static constexpr float kDefaultUseSeconds = 5.0f;

    explicit ManagerCharacterAI(ManagerCharacter& manager);

    void Start() override;
    void Destroy() override;

    /// True lets the loop choose; a loop already under way (walking, using or waiting to choose)
    /// is left alone, so two loops never run at once.
    void SetDecisionActive(bool active);
    bool IsDecisionActive() const { return _isDecisionActive; }
    /// Whether a step of the loop is under way or due.
    bool IsLoopRunning() const { return _loopRunning; }

    void PickNextInteraction();
    void InteractWith(const engine::Shared<Building>& building, const InteractablePtr& place, ResultCallback callback);
    void HandleEndedInteraction(const InteractablePtr& place, const ResultCallback& callback);

    /// The place in use now, or none.
    EventVariable<InteractableObject*> CurrentInteractTarget{nullptr};
    /// The last place whose use started.
    InteractableObject* LastInteractTarget = nullptr;

private:
    void OnArrivedAtSpot(const engine::Shared<Building>& building);
    void FinishEndedInteraction(const InteractablePtr& place, const ResultCallback& callback);
    /// Stands for `seconds`, then chooses again (while the manager lives).
    void PickLater(float seconds);
    void Rest() { _loopRunning = false; }

    engine::Ref<InteractableObjectsSystem> _interactablesSystem;
    bool _isDecisionActive = false;
    bool _loopRunning = false;
};

}  // namespace Tessarn
