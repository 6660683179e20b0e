#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacterState.h"
#include "game/framework/time/DateTime.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/values/EventVariable.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class Building;
class InteractableObject;
class InteractableObjectQueue;
class InteractableObjectView;
class InteractableObjectsSystem;
class PetCharacterAI;
class ServiceBuilding;

/// A pet's side of using the places inside buildings: it walks to a building, takes a place or
/// queues for one, uses it, reports how it went and remembers when each kind was last used.
class PetInteraction {
public:
    using ResultCallback = std::function<void(GuestActionResult)>;

    explicit PetInteraction(PetCharacterAI& ai);

    /// The place in use; none otherwise.
    EventVariable<InteractableObject*> CurrentInteractTarget{nullptr};
    /// The last place reached for a use, kept after the use (a sleeping pet's bed).
    /// Weak: a location that unloads lets go of its places before its pets are destroyed.
    engine::Ref<InteractableObject> LastInteractTarget;
    InteractableObjectActionType LastTargetAction = InteractableObjectActionType::Generic;
    std::optional<BuildingType> LastVisitedService;

    /// The whole attempt to use a place of `actionType` in `building`.
    void TryQueueInteract(Building& building, InteractableObjectActionType actionType, ResultCallback callback,
                          bool freeObjectAfterInteract, std::optional<PetCharacterState> stateAfterInteract,
                          bool usingRandomInteractable, std::optional<glm::vec3> customQueueTailPos = std::nullopt);
    /// Starts the use of any place of a kind; false when it started nothing.
    bool TryInteraction(InteractableObjectActionType actionType, ResultCallback callback, bool usingRandomInteractable);
    /// Starts the use of a place of a kind in a working service building; false when none works.
    bool TryService(BuildingType serviceType, InteractableObjectActionType actionType, ResultCallback callback,
                    bool usingRandomInteractable);
    bool TryLeaveQueue();
    void ForgetCurrentQueue();
    void RefreshLastVisitedService();
    void ClearInteractionTarget();
    /// Gives back the place kept after a use (the bed of a sleeping pet).
    void FreeLastInteractTarget();

    std::optional<TimeSpan> GetLastInteractionTime(InteractableObjectActionType actionType) const;
    std::optional<TimeSpan> GetLastVisitTime(BuildingType serviceType) const;

    /// What the pet's decisions ask of the use-place registry.
    static std::vector<Building*> BuildingsWithFreePlace(InteractableObjectActionType actionType);
    static int FreePlacesCount(const Building* building, InteractableObjectActionType actionType);
    /// The places of a kind that serve pets at all, free or not (`building` none: any building).
    static int ActivePlacesCount(const Building* building, InteractableObjectActionType actionType);
    /// The service building the last `TryService` aimed at; none once it is gone.
    ServiceBuilding* LastTargetBuilding() const { return _lastTargetBuilding.TryGet(); }
    /// The income factor of a place's use.
    static float InteractionBonusOf(const InteractableObject* place);
    /// The scene view of a place; none without one.
    static InteractableObjectView* ViewOf(const InteractableObject* place);

private:
    using Place = engine::Shared<InteractableObject>;
    using Queue = std::shared_ptr<InteractableObjectQueue>;
    using Picker = std::function<Place(const std::vector<Place>&)>;

    void Report(const ResultCallback& callback, GuestActionResult result) const;
    TimeSpan Now() const;
    void Attempt(const engine::Shared<Building>& building, InteractableObjectActionType actionType, const Picker& picker,
                 ResultCallback callback, bool freeObjectAfterInteract, std::optional<PetCharacterState> stateAfterInteract,
                 std::optional<glm::vec3> customQueueTailPos);
    /// Uses the occupied place, then tells the bubbles, frees the place when asked and reports.
    void UsePlace(const engine::Shared<Building>& building, const Place& place, DateTime started, ResultCallback callback,
                  bool freeObjectAfterInteract, std::optional<PetCharacterState> stateAfterInteract);
    void JoinQueue(const engine::Shared<Building>& building, InteractableObjectActionType actionType, const Queue& queue,
                   InteractableObjectOccupyResult occupation, DateTime started, ResultCallback callback,
                   bool freeObjectAfterInteract, std::optional<PetCharacterState> stateAfterInteract);
    void InteractWith(const engine::Shared<Building>& building, const Place& place, ResultCallback callback,
                      std::optional<PetCharacterState> stateAfterInteract);
    void HandleEndedInteraction(const Place& place, const ResultCallback& callback,
                                std::optional<PetCharacterState> stateAfterInteract);
    void FinishEndedInteraction(const Place& place, const ResultCallback& callback,
                                std::optional<PetCharacterState> stateAfterInteract);
    /// How long the pet waits in the line of `building` before it gives up.
    TimeSpan QueueTime(const Building& building) const;
    void TriggerBubble(const Building& building, GuestActionResult result, TimeSpan elapsed) const;

    PetCharacterAI* _ai;
    std::optional<BuildingType> _lastTargetService;
    engine::Ref<ServiceBuilding> _lastTargetBuilding;
    std::unordered_map<InteractableObjectActionType, TimeSpan> _lastActionInteractTimeLookup;
    std::unordered_map<BuildingType, TimeSpan> _lastVisitTimeLookup;
    std::unordered_map<const InteractableObject*, TimeSpan> _lastInteractionTimeLookup;
    Queue _currentQueue;
    Queue _prevQueue;
};

}  // namespace Tessarn
