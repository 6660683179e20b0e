/*
 * Runs the manager's endless round: choose a random open place, walk there, occupy one in that
 * building, use it for a while, free it and choose again. Each step starts the next from a
 * callback or a delay, not from Update. Two flags steer this: _isDecisionActive says whether the
 * manager may go on, and _loopRunning says that a walk, use or pause is pending, so that switching
 * decisions on does not start a second round beside it. Steps that end without a successor must
 * leave the loop resting, or it could not be started again.
 */
#include "game/characters/staff/ManagerCharacterAI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/world/buildings/Building.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"

namespace Tessarn {

ManagerCharacterAI::ManagerCharacterAI(ManagerCharacter& manager)
    : CharacterAIModule(manager), _interactablesSystem(Get::Service<InteractableObjectsSystem>()) {}

void ManagerCharacterAI::Start() {
    _isDecisionActive = true;
    PickNextInteraction();
}

void ManagerCharacterAI::Destroy() {
    _isDecisionActive = false;
    _loopRunning = false;
    CharacterAIModule::Destroy();
}

void ManagerCharacterAI::SetDecisionActive(bool active) {
    _isDecisionActive = active;
    // With a step still pending, only the flag changes, and that step carries the round on when it
    // ends.
    if (active && !_loopRunning) PickNextInteraction();
}

void ManagerCharacterAI::PickLater(float seconds) {
    _loopRunning = true;
    // The delay is bound to the manager, which owns this AI, so the captured this belongs to the
    // same lifetime.
    RoutineHelper::After(seconds, engine::Delegate<void()>::Bound(engine::Ref<ManagerCharacter>(&Character()), [this] {
        // Cleared before choosing, because the choice may end in rest; it sets the flag again if
        // it starts a walk or a pause.
        _loopRunning = false;
        PickNextInteraction();
    }));
}

void ManagerCharacterAI::PickNextInteraction() {
    if (!_isDecisionActive || Character().IsDestroyed()) return Rest();
    InteractableObjectsSystem* places = _interactablesSystem.TryGet();
    const std::vector<InteractablePtr> candidates =
        places ? places->GetAllActiveInteractablesForCharacter(CharacterType::Manager, InteractableObjectActionType::Generic)
               : std::vector<InteractablePtr>{};
    // Places may open later (a building finished, an upgrade bought): look again after a rest.
    if (candidates.empty()) return PickLater(kRestSeconds);
    const InteractablePtr spot = CollectionExtensions::GetRandom(candidates);
    // places is not null here: without the system the candidate list is empty and the method has
    // already returned.
    engine::Shared<Building> building = places->GetBuildingByInteractable(spot.Get());
    _loopRunning = true;
    // The walk's outcome is ignored; whether the manager gets a place is decided by the attempt to
    // occupy one.
    Character().Movement().GoTo(spot->Position(), [this, building](bool) { OnArrivedAtSpot(building); });
}

void ManagerCharacterAI::OnArrivedAtSpot(const engine::Shared<Building>& building) {
    InteractableObjectsSystem* places = _interactablesSystem.TryGet();
    InteractablePtr taken;
    QueuePtr line;
    // The request names the building and not the chosen spot, so taken may be another place;
    // InteractWith therefore walks to it once more.
    const auto result = places ? places->TryOccupy(&Character(), building, CharacterType::Manager,
                                                   InteractableObjectActionType::Generic, true, nullptr, taken, line)
                               : InteractableObjectOccupyResult::NotFound;
    if (result != InteractableObjectOccupyResult::SuccessfullyOccupied) {
        engine::Log::Info("Manager Character AI. OccupyResult is NOT SuccessfullyOccupied");
        // A building that keeps refusing (closed for the night, or out of reach) must not make
        // the manager choose, walk nowhere and be refused again within one frame.
        return PickLater(kRefusalPauseSeconds);
    }
    engine::Ref<ManagerCharacter> self(&Character());
    InteractWith(building, taken, [this, self, taken](GuestActionResult) {
        // This callback is what frees the occupied place, so each way out of InteractWith has to
        // report a result, or the place stays taken.
        if (self && taken) taken->Free(&Character());
    });
}

void ManagerCharacterAI::InteractWith(const engine::Shared<Building>& building, const InteractablePtr& place,
                                      ResultCallback callback) {
    // Holds callback by reference, so it must not be used once callback has been moved into the
    // walk below.
    auto report = [&callback](GuestActionResult result) {
        if (callback) callback(result);
    };
    if (!_isDecisionActive) {
        // Decisions may have been switched off during the walk; the place just occupied is then
        // given back through the report.
        Rest();
        return report(GuestActionResult::Interrupted);
    }
    const std::string buildingId = building ? building->BuildingId : std::string();
    if (!place || !place->View.TryGet()) {
        engine::Log::Warning("{} in {}", place ? "Interactable object view == null" : "Interactable object == null", buildingId);
        report(GuestActionResult::NoObjectToInteract);
        // The place may be mended by the next load or upgrade; look again after a rest.
        return PickLater(kRestSeconds);
    }
    _loopRunning = true;
    Character().Movement().GoTo(place->Position(), [this, building, place, callback = std::move(callback)](bool arrived) {
        if (!arrived) {
            // Stopped or sent elsewhere: the loop waits to be started again.
            Rest();
            if (callback) callback(GuestActionResult::Interrupted);
            return;
        }
        ManagerCharacter& manager = Character();
        LastInteractTarget = place.Get();
        CurrentInteractTarget = place.Get();
        place->ToggleInteraction(true);
        const auto* view = place->View.TryGet();
        if (view && view->TeleportToRootOnInteract) manager.Movement().TeleportWithoutInvoke(place->Position());
        // The place's own duration wins, then the building's positive service duration, then the
        // default. A place with 4 in a building with 10 is used for 4 seconds; with none of its
        // own and a building at 0, the default applies. A custom 0 counts as set and ends the use
        // at once.
        std::optional<float> duration = place->CustomInteractionDuration;
        // A building that serves no one reads a service duration of 0: it has none of its own.
        if (!duration && building)
            if (auto stat = building->GetStatValue(BuildingStatType::ServiceDuration); stat && *stat > 0) duration = stat;
        const float seconds = duration.value_or(kDefaultUseSeconds);
        if (!(seconds > 0)) return HandleEndedInteraction(place, callback);
        manager.InteractionProgress().StartAction(seconds, [this, place, callback] { HandleEndedInteraction(place, callback); });
    });
}

// Ends the use in two stages: the place and the target are released from the interaction at once,
// but the place is freed only in FinishEndedInteraction, after a closing state if the view has
// one.
void ManagerCharacterAI::HandleEndedInteraction(const InteractablePtr& place, const ResultCallback& callback) {
    place->ToggleInteraction(false);
    CurrentInteractTarget = nullptr;
    const auto* view = place->View.TryGet();
    const auto* states = view ? view->GetParam<InteractableObjectParam_ActionStates>() : nullptr;
    const auto state = states ? states->GetInteractableActionState(InteractableActionType::EndInteraction)
                              : InteractableStateParamsData{};
    if (!state.Data) return FinishEndedInteraction(place, callback);
    ManagerCharacter& manager = Character();
    manager.ViewOrigin().CurrentInteractableActionState = state;
    // The closing pose plays out before the manager steps away.
    RoutineHelper::After(std::max(state.Data->Duration, 0.0f),
                         engine::Delegate<void()>::Bound(engine::Ref<ManagerCharacter>(&manager), [this, place, callback] {
                             Character().ViewOrigin().CurrentInteractableActionState = std::nullopt;
                             FinishEndedInteraction(place, callback);
                         }));
}

void ManagerCharacterAI::FinishEndedInteraction(const InteractablePtr& place, const ResultCallback& callback) {
    ManagerCharacter& manager = Character();
    if (place->ExitPosition) manager.Movement().TeleportWithoutInvoke(*place->ExitPosition);
    // Frees the place before the event goes out and before the next choice, so both find it no
    // longer held by the manager.
    if (callback) callback(GuestActionResult::Success);
    ViewEventBus::Publish(EventCharacterInteractionEnded{.Character = &manager, .InteractableObject = place.Get()});
    // Cleared after the event, so a listener that switches decisions on meanwhile does not start a
    // second round.
    _loopRunning = false;
    PickNextInteraction();
}

}  // namespace Tessarn
