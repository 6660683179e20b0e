#pragma once
#include <glm/vec3.hpp>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/characters/pets/PetCharacterState.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/values/EventVariable.h"
#include "game/world/buildings/BuildingTypes.h"
#include "game/world/useplaces/InteractableTypes.h"

namespace Tessarn {

class Building;
class InteractableObject;
class InteractableObjectView;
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
    InteractableObject* LastInteractTarget = nullptr;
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
    void Report(const ResultCallback& callback, GuestActionResult result) const;
    TimeSpan Now() const;

    PetCharacterAI* _ai;
    std::optional<BuildingType> _lastTargetService;
    engine::Ref<ServiceBuilding> _lastTargetBuilding;
    std::unordered_map<InteractableObjectActionType, TimeSpan> _lastActionInteractTimeLookup;
    std::unordered_map<BuildingType, TimeSpan> _lastVisitTimeLookup;
};

}  // namespace Tessarn
