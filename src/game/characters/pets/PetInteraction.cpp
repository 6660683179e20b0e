#include "game/characters/pets/PetInteraction.h"

#include <utility>

#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/framework/services/Get.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

PetInteraction::PetInteraction(PetCharacterAI& ai) : _ai(&ai) {}

TimeSpan PetInteraction::Now() const { return _ai->GameTime(); }

void PetInteraction::Report(const ResultCallback& callback, GuestActionResult result) const {
    if (callback) callback(result);
}

void PetInteraction::TryQueueInteract(Building& building, InteractableObjectActionType actionType,
                                      ResultCallback callback, bool freeObjectAfterInteract,
                                      std::optional<PetCharacterState> stateAfterInteract,
                                      bool usingRandomInteractable, std::optional<glm::vec3> customQueueTailPos) {
    (void)actionType, (void)freeObjectAfterInteract, (void)stateAfterInteract, (void)usingRandomInteractable;
    const glm::vec3 target = customQueueTailPos.value_or(building.EntrancePoint);
    _ai->Movement().GoTo(target, [this, callback = std::move(callback)](bool arrived) {
        if (!arrived) return Report(callback, GuestActionResult::Interrupted);
        // UNBUILT: occupying a place, queuing and the timed use come with the pets' use of places;
        // until then a pet at the entrance finds nothing to use.
        Report(callback, GuestActionResult::NoObjectToInteract);
    }, true);
}

bool PetInteraction::TryInteraction(InteractableObjectActionType actionType, ResultCallback callback,
                                    bool usingRandomInteractable) {
    (void)actionType, (void)callback, (void)usingRandomInteractable;
    // UNBUILT: the use of any place of a kind comes with the pets' use of places; no building
    // offers a free place until then, so nothing starts.
    return false;
}

bool PetInteraction::TryService(BuildingType serviceType, InteractableObjectActionType actionType,
                                ResultCallback callback, bool usingRandomInteractable) {
    auto* services = Get::Service<ServiceBuildingsSystem>();
    engine::Shared<ServiceBuilding> building = services ? services->GetWorkingBuilding(serviceType) : nullptr;
    if (!building) return false;

    _lastTargetService = serviceType;
    _lastTargetBuilding = engine::Ref<ServiceBuilding>(building);
    LastTargetAction = actionType;
    auto onResult = [this, serviceType, actionType, callback = std::move(callback)](GuestActionResult result) {
        if (result != GuestActionResult::Interrupted) {
            if (result == GuestActionResult::Success) {
                LastVisitedService = serviceType;
                // Play visits leave no visit time: a pet may play again soon.
                if (actionType != InteractableObjectActionType::Play) _lastVisitTimeLookup[serviceType] = Now();
            }
            _ai->SwitchState(PetCharacterState::Idle);
        }
        Report(callback, result);
    };
    TryQueueInteract(*building, actionType, std::move(onResult), true, PetCharacterState::Idle, usingRandomInteractable);
    return true;
}

bool PetInteraction::TryLeaveQueue() {
    // UNBUILT: queues come with the pets' use of places; a pet stands in none until then.
    return false;
}

void PetInteraction::ForgetCurrentQueue() {
    // UNBUILT: queues come with the pets' use of places.
}

void PetInteraction::RefreshLastVisitedService() {
    if (_lastTargetService) LastVisitedService = _lastTargetService;
}

void PetInteraction::ClearInteractionTarget() {
    _ai->Character().InteractionProgress().Stop();
    // UNBUILT: freeing the place in use comes with the pets' use of places.
    CurrentInteractTarget = nullptr;
}

void PetInteraction::FreeLastInteractTarget() {
    // UNBUILT: freeing a kept place comes with the pets' use of places.
    LastInteractTarget = nullptr;
}

std::optional<TimeSpan> PetInteraction::GetLastInteractionTime(InteractableObjectActionType actionType) const {
    auto found = _lastActionInteractTimeLookup.find(actionType);
    if (found == _lastActionInteractTimeLookup.end()) return std::nullopt;
    return found->second;
}

std::optional<TimeSpan> PetInteraction::GetLastVisitTime(BuildingType serviceType) const {
    auto found = _lastVisitTimeLookup.find(serviceType);
    if (found == _lastVisitTimeLookup.end()) return std::nullopt;
    return found->second;
}

std::vector<Building*> PetInteraction::BuildingsWithFreePlace(InteractableObjectActionType actionType) {
    (void)actionType;
    // UNBUILT: the registry's look-up of buildings with a free place comes with the use-places.
    return {};
}

int PetInteraction::FreePlacesCount(const Building* building, InteractableObjectActionType actionType) {
    auto* places = Get::Service<InteractableObjectsSystem>();
    return places ? places->GetFreePlacesCount(building, actionType) : 0;
}

int PetInteraction::ActivePlacesCount(const Building* building, InteractableObjectActionType actionType) {
    (void)actionType;
    // UNBUILT: the registry's count of places serving pets comes with the use-places; until then
    // a building's entrance stands for its one place, so a pet that needs it still walks there.
    return building ? 1 : 0;
}

float PetInteraction::InteractionBonusOf(const InteractableObject* place) {
    (void)place;
    // UNBUILT: a place's own income factor comes with the use-places; every place earns the plain rate.
    return 1.0f;
}

InteractableObjectView* PetInteraction::ViewOf(const InteractableObject* place) {
    (void)place;
    // UNBUILT: places and their views come with the use-places.
    return nullptr;
}

}  // namespace Tessarn
