/*
 * Carries a pet through one use of a place as a chain of callbacks: walk to the building, ask for
 * a place, use it or wait in line for it, play the closing pose, report. TryInteraction and
 * TryService pick the building and wrap the caller's callback with their bookkeeping;
 * TryQueueInteract and Attempt run the chain. A step starts only when the walk, line or timer
 * before it answers, so results arrive through the callback and not as return values. The current
 * and previous line and the current and last place are members shared by these steps and by the
 * calls that break off a use.
 */
#include "game/characters/pets/PetInteraction.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/characters/framework/CharacterEvents.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/characters/bubbles/SpeechBubbleService.h"
#include "game/framework/config/GameplaySettings.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/utils/CollectionExtensions.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectQueue.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectViewParams.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"

namespace Tessarn {

namespace {

// The fallback for a place without its own duration in a building without a ServiceDuration stat.
// A duration of zero from either source is a real value and is not replaced by this one.
constexpr float kDefaultUseSeconds = 5.0f;

InteractableObjectsSystem* Places() { return Get::Service<InteractableObjectsSystem>(); }

// A callback that runs only while the pet lives: the registry, the lines and the walks may answer
// after the pet is gone.
template <class... Args, class F>
std::function<void(Args...)> WhileAlive(PetCharacter& pet, F action) {
    // The weak reference is tested on each call, before the action runs, because the actions
    // passed in capture the PetInteraction and reach the pet through it.
    return [self = engine::Ref<PetCharacter>(&pet), action = std::move(action)](Args... args) {
        if (self) action(args...);
    };
}

// Measured on the date clock and meant for the speech bubbles. Visit times and queue deadlines use
// the game time of Now() instead, so the two must not be mixed.
TimeSpan Elapsed(const DateTime& since) { return DateTimeUtils::GetCurrentDateTime() - since; }

}  // namespace

PetInteraction::PetInteraction(PetCharacterAI& ai) : _ai(&ai) {}

TimeSpan PetInteraction::Now() const { return _ai->GameTime(); }

// An empty callback is allowed, which lets each path end in Report without a check of its own.
void PetInteraction::Report(const ResultCallback& callback, GuestActionResult result) const {
    if (callback) callback(result);
}

void PetInteraction::TriggerBubble(const Building& building, GuestActionResult result, TimeSpan elapsed) const {
    if (auto* bubbles = Get::Service<SpeechBubbleService>())
        bubbles->SpeechBubbleTriggerByInteractable(building, *_ai, result, elapsed);
}

void PetInteraction::TryQueueInteract(Building& building, InteractableObjectActionType actionType,
                                      ResultCallback callback, bool freeObjectAfterInteract,
                                      std::optional<PetCharacterState> stateAfterInteract, bool usingRandomInteractable,
                                      std::optional<glm::vec3> customQueueTailPos) {
    // The flag is captured by value because the picker runs only after the walk to the building.
    // An empty list gives a null place.
    const Picker picker = [usingRandomInteractable](const std::vector<Place>& free) -> Place {
        if (free.empty()) return nullptr;
        return usingRandomInteractable ? CollectionExtensions::GetRandom(free) : free.front();
    };
    // The registry hands places out per building as it holds them.
    auto* buildings = Get::Service<BuildingsSystem>();
    // A null building is passed on rather than handled here: Attempt turns it into
    // NoObjectToInteract before the pet takes a step.
    Attempt(buildings ? buildings->GetBuildingById(building.BuildingId) : nullptr, actionType, picker, std::move(callback),
            freeObjectAfterInteract, stateAfterInteract, customQueueTailPos);
}

// Walks first and asks for a place only on arrival, so the pet holds no place while it is under
// way. What the registry answers then decides between using a place, joining the line and giving
// up.
void PetInteraction::Attempt(const engine::Shared<Building>& building, InteractableObjectActionType actionType,
                             const Picker& picker, ResultCallback callback, bool freeObjectAfterInteract,
                             std::optional<PetCharacterState> stateAfterInteract, std::optional<glm::vec3> customQueueTailPos) {
    if (!building) return Report(callback, GuestActionResult::NoObjectToInteract);
    // A caller may send the pet to the tail of a line instead of the entrance; the rest of the
    // attempt is the same.
    const glm::vec3 target = customQueueTailPos.value_or(building->EntrancePoint);
    _ai->Movement().GoTo(target, [this, building, actionType, picker, callback = std::move(callback), freeObjectAfterInteract,
                                  stateAfterInteract](bool arrived) {
        if (!arrived) return Report(callback, GuestActionResult::Interrupted);
        auto* places = Places();
        if (!places) return Report(callback, GuestActionResult::NoObjectToInteract);
        Place occupied;
        Queue queue;
        // The registry fills in both the occupied place and the line, if there is one. It is also
        // told which line the pet was in before, which is why _prevQueue outlives the wait.
        const auto result = places->TryOccupy(&_ai->Character(), building, CharacterType::Pet, actionType, picker,
                                              _prevQueue, occupied, queue);
        // Taken after the walk, so the time shown to the bubbles leaves out the way to the
        // building. It is handed on through JoinQueue, so for a pet that waited and then used a
        // place it does include the wait.
        const DateTime started = DateTimeUtils::GetCurrentDateTime();
        if (queue) {
            if (!queue->IsAnyPlaceAvailable()) return Report(callback, GuestActionResult::NoPlaceInQueue);
            switch (result) {
                case InteractableObjectOccupyResult::NoAvailableObjects:
                case InteractableObjectOccupyResult::NoAvailableResources:
                    // Both shortages lead into the line, but the reason goes along: when the wait
                    // fails, JoinQueue uses it to choose the bubble.
                    return JoinQueue(building, actionType, queue, result, started, callback, freeObjectAfterInteract,
                                     stateAfterInteract);
                case InteractableObjectOccupyResult::NotFound: return Report(callback, GuestActionResult::NoObjectToInteract);
                case InteractableObjectOccupyResult::SuccessfullyOccupied:
                    return UsePlace(building, occupied, started, callback, freeObjectAfterInteract, stateAfterInteract);
            }
        }
        if (result == InteractableObjectOccupyResult::SuccessfullyOccupied)
            return UsePlace(building, occupied, started, callback, freeObjectAfterInteract, stateAfterInteract);
        // With no line to wait in, every result except success ends here as NoPlaceInQueue.
        TriggerBubble(*building, GuestActionResult::NoPlaceInQueue, Elapsed(started));
        Report(callback, GuestActionResult::NoPlaceInQueue);
    }, true);
}

// The order on completion matters: the bubble is told first, then the place is given back, and the
// caller hears last, so its callback already finds the place free when freeObjectAfterInteract is
// set. A failed use takes the same path, so a pet that never reached its place does not keep it.
// The null test covers the case where InteractWith was given no place.
void PetInteraction::UsePlace(const engine::Shared<Building>& building, const Place& place, DateTime started,
                              ResultCallback callback, bool freeObjectAfterInteract,
                              std::optional<PetCharacterState> stateAfterInteract) {
    InteractWith(building, place, [this, building, place, started, callback = std::move(callback), freeObjectAfterInteract](
                                      GuestActionResult result) {
        TriggerBubble(*building, result, Elapsed(started));
        if (freeObjectAfterInteract && place) place->Free(&_ai->Character(), false);
        Report(callback, result);
    }, stateAfterInteract);
}

// Scales the building's service duration by its queue percentage and the game time factor. With a
// duration of 20, a percentage of 1.5 and a factor of 2 the pet waits 60 seconds. A missing
// percentage or factor counts as 1, while a missing duration counts as 0 and leads to the timeout
// in minutes.
TimeSpan PetInteraction::QueueTime(const Building& building) const {
    const auto* gameplay = Get::Gameplay();
    const auto origin = building.GetViewOrigin();
    const float percent = origin ? origin->QueueTimePercent : 1.0f;
    const double seconds = static_cast<double>(building.GetStatValue(BuildingStatType::ServiceDuration).value_or(0.0f)) *
                           percent * (gameplay ? gameplay->GameTimeFactor : 1.0f);
    // A product of zero or less would make the pet give up on joining, so the configured timeout
    // is used, or 15 minutes without gameplay settings.
    if (seconds > 0) return TimeSpan::FromSeconds(seconds);
    return TimeSpan::FromMinutes(gameplay ? gameplay->AiSettings.ServiceQueueTimeoutMinutes : 15.0);
}

// The pet is Waiting while it walks to the tail and InQueue once it asks for a spot. From then on
// the line drives it through answers, and onQueued closes the wait for both good and bad endings.
void PetInteraction::JoinQueue(const engine::Shared<Building>& building, InteractableObjectActionType actionType,
                               const Queue& queue, InteractableObjectOccupyResult occupation, DateTime started,
                               ResultCallback callback, bool freeObjectAfterInteract,
                               std::optional<PetCharacterState> stateAfterInteract) {
    PetCharacter& pet = _ai->Character();
    _ai->SwitchState(PetCharacterState::Waiting);
    const TimeSpan queueTime = QueueTime(*building);
    // What the waiting ends in: a use of a place at the front, or giving up.
    auto onQueued = [this, building, actionType, queue, occupation, started, queueTime, callback, freeObjectAfterInteract,
                     stateAfterInteract](GuestActionResult result) {
        PetCharacter& self = _ai->Character();
        if (result != GuestActionResult::Success) {
            // Only the bubble is told of missing resources; the caller still receives the plain
            // result. The time passed is the full allowed wait, not the time really spent.
            TriggerBubble(*building, occupation == InteractableObjectOccupyResult::NoAvailableResources
                                         ? GuestActionResult::NoResourceToInteract
                                         : result,
                          queueTime);
            // The spot is given back before the caller is told, so a callback that looks for
            // another place no longer holds one here.
            queue->FreeQueuePlace(&self, false);
            Report(callback, result);
            ForgetCurrentQueue();
            self.TriggerAngry();
            return;
        }
        auto* places = Places();
        if (!places) return;
        // Reaching the front does not yet give a place. The pet keeps its spot in the line until
        // the registry calls back with an occupied one.
        places->OccupyWhenReady(&self, building, CharacterType::Pet, actionType, true,
                                WhileAlive<const Place&>(self, [this, building, queue, started, callback, freeObjectAfterInteract,
                                                                stateAfterInteract](const Place& place) {
                                    // The spot is released only now that a place is held, and the
                                    // line is forgotten before the use starts, so a later
                                    // TryLeaveQueue finds no line to leave.
                                    queue->FreeQueuePlace(&_ai->Character(), false);
                                    ForgetCurrentQueue();
                                    UsePlace(building, place, started, callback, freeObjectAfterInteract, stateAfterInteract);
                                }),
                                queue);
    };
    _ai->Movement().GoTo(queue->GetLastQueuePlacePosition(), [this, queue, queueTime, onQueued = std::move(onQueued)](bool) {
        // The deadline starts on reaching the tail, so the walk there does not use it up. At game
        // time 300 s with a wait of 60 s it falls at 360 s.
        _ai->QueuingTimeoutTime = _ai->GameTime() + queueTime;
        // Must be set before the request below, because the answer copies it into _prevQueue and
        // may come during the call itself.
        _currentQueue = queue;
        _ai->SwitchState(PetCharacterState::InQueue);
        PetCharacter& self = _ai->Character();
        queue->TryOccupyQueuePlace(&self, WhileAlive<const glm::vec3&, InteractableObjectQueueResult>(
                                              self, [this, onQueued](const glm::vec3& position, InteractableObjectQueueResult answer) {
                                                  _prevQueue = _currentQueue;
                                                  switch (answer) {
                                                      // A denial takes the failing branch of onQueued,
                                                      // with its bubble, report and angry signal.
                                                      case InteractableObjectQueueResult::QueueDenied:
                                                          onQueued(GuestActionResult::NoObjectToInteract);
                                                          ForgetCurrentQueue();
                                                          return;
                                                      case InteractableObjectQueueResult::Perform:
                                                          // The place is asked for only after the pet has
                                                          // reached the front. A walk cut short ends the wait
                                                          // as Interrupted. Passing false keeps the state
                                                          // InQueue on the way, which TryLeaveQueue tests.
                                                          _ai->Movement().GoTo(position, [onQueued](bool arrived) {
                                                              onQueued(arrived ? GuestActionResult::Success
                                                                               : GuestActionResult::Interrupted);
                                                          }, false);
                                                          return;
                                                      case InteractableObjectQueueResult::MoveNext:
                                                          // Moving up decides nothing, so the walk has no
                                                          // callback and the wait goes on until a further
                                                          // answer. This is why onQueued is held by the
                                                          // callback and not consumed by its first run.
                                                          _ai->Movement().GoTo(position, {}, false);
                                                          return;
                                                  }
                                              }));
    }, false);
    (void)pet;
}

// Walks to an already occupied place and runs the timed use there. It does not free the place on
// failure; that is left to the callback UsePlace passes in.
void PetInteraction::InteractWith(const engine::Shared<Building>& building, const Place& place, ResultCallback callback,
                                  std::optional<PetCharacterState> stateAfterInteract) {
    // The building is optional here: it only supplies the name for the log and a fallback
    // duration.
    const std::string buildingId = building ? building->BuildingId : std::string();
    if (!place) {
        engine::Log::Warning("Interactable object == null in {}", buildingId);
        return Report(callback, GuestActionResult::NoObjectToInteract);
    }
    if (!place->View.TryGet()) {
        engine::Log::Warning("Interactable object view == null in {}", buildingId);
        return Report(callback, GuestActionResult::NoObjectToInteract);
    }
    _ai->Movement().GoTo(place->Position(), [this, building, place, callback = std::move(callback), stateAfterInteract](bool arrived) {
        if (!arrived) return Report(callback, GuestActionResult::Interrupted);
        PetCharacter& pet = _ai->Character();
        // Both are set on arrival only, so an interrupted walk leaves them as they were. The
        // current target is cleared when the use ends, while the last one stays until
        // FreeLastInteractTarget or the next use.
        LastInteractTarget = place.Get();
        CurrentInteractTarget = place.Get();
        place->ToggleInteraction(true);
        // Looked up again because the view may have gone during the walk. The use then continues
        // without the teleport.
        const auto* view = place->View.TryGet();
        if (view && view->TeleportToRootOnInteract) pet.Movement().TeleportWithoutInvoke(place->Position());
        // The place's own duration wins over the building's stat, and the default comes last. With
        // no custom value and a stat of 8 the use takes 8 seconds; a custom value of 0 ends it at
        // once even if the stat is 8.
        std::optional<float> duration = place->CustomInteractionDuration;
        if (!duration && building) duration = building->GetStatValue(BuildingStatType::ServiceDuration);
        const float seconds = duration.value_or(kDefaultUseSeconds);
        // Written as a negation so that a NaN also ends the use at once instead of starting a
        // timer. Interacting is never entered in this case.
        if (!(seconds > 0)) return HandleEndedInteraction(place, callback, stateAfterInteract);
        _ai->SwitchState(PetCharacterState::Interacting);
        pet.InteractionProgress().StartAction(seconds, [this, place, callback, stateAfterInteract] {
            HandleEndedInteraction(place, callback, stateAfterInteract);
        });
    }, true);
}

// First half of the ending: the place stops being in use, then a closing pose plays if the place's
// view defines one. The state change, the report and the event wait for the second half,
// FinishEndedInteraction.
void PetInteraction::HandleEndedInteraction(const Place& place, const ResultCallback& callback,
                                            std::optional<PetCharacterState> stateAfterInteract) {
    place->ToggleInteraction(false);
    CurrentInteractTarget = nullptr;
    const auto* view = place->View.TryGet();
    const auto* states = view ? view->GetParam<InteractableObjectParam_ActionStates>() : nullptr;
    const auto state = states ? states->GetInteractableActionState(InteractableActionType::EndInteraction)
                              : InteractableStateParamsData{};
    // A missing view, missing parameters or no entry for the end of the use all mean no pose, so
    // the ending completes immediately.
    if (!state.Data) return FinishEndedInteraction(place, callback, stateAfterInteract);
    PetCharacter& pet = _ai->Character();
    // The view origin carries the pose for as long as it lasts and is emptied before the ending
    // goes on. A negative duration counts as zero.
    pet.ViewOrigin().CurrentInteractableActionState = state;
    // The closing pose plays out before the pet steps away.
    RoutineHelper::After(std::max(state.Data->Duration, 0.0f),
                         engine::Delegate<void()>::Bound(engine::Ref<PetCharacter>(&pet), [this, place, callback, stateAfterInteract] {
                             _ai->Character().ViewOrigin().CurrentInteractableActionState = std::nullopt;
                             FinishEndedInteraction(place, callback, stateAfterInteract);
                         }));
}

void PetInteraction::FinishEndedInteraction(const Place& place, const ResultCallback& callback,
                                            std::optional<PetCharacterState> stateAfterInteract) {
    PetCharacter& pet = _ai->Character();
    if (place->ExitPosition) pet.Movement().TeleportWithoutInvoke(*place->ExitPosition);
    // Set before the report, so the caller's callback sees the new state and may replace it with
    // its own.
    if (stateAfterInteract) _ai->SwitchState(*stateAfterInteract);
    Report(callback, GuestActionResult::Success);
    CurrentInteractTarget = nullptr;
    place->ToggleInteraction(false);
    _lastInteractionTimeLookup[place.Get()] = Now();
    // Published after the report, so listeners such as PetCollectionBadgeNotifier see what the
    // callback has already changed. Only a completed use gets here; interrupted ones publish
    // nothing.
    ViewEventBus::Publish(EventCharacterInteractionEnded{.Character = &pet, .InteractableObject = place.Get()});
}

// True means that an attempt was started, not that it succeeded. The outcome comes through the
// callback, which can run before this returns if the attempt fails at its first check.
bool PetInteraction::TryInteraction(InteractableObjectActionType actionType, ResultCallback callback,
                                    bool usingRandomInteractable) {
    auto* places = Places();
    if (!places) return false;
    const auto buildings = places->GetBuildingWithFreeInteractable(actionType);
    if (buildings.empty()) return false;
    const auto building = CollectionExtensions::GetRandom(buildings);
    // Only the type of the chosen service building is used: TryService asks for the working
    // building of that type, which need not be this one.
    if (auto* service = dynamic_cast<ServiceBuilding*>(building.Get()))
        return TryService(service->ServiceType, actionType, std::move(callback), usingRandomInteractable);
    LastTargetAction = actionType;
    auto onResult = [this, actionType, callback = std::move(callback)](GuestActionResult result) {
        // An interruption leaves the state alone, since the pet may already be on another errand.
        // Any other outcome returns it to Idle, and only success stamps the time.
        if (result != GuestActionResult::Interrupted) {
            if (result == GuestActionResult::Success) _lastActionInteractTimeLookup[actionType] = Now();
            _ai->SwitchState(PetCharacterState::Idle);
        }
        Report(callback, result);
    };
    TryQueueInteract(*building, actionType, std::move(onResult), true, PetCharacterState::Idle, usingRandomInteractable);
    return true;
}

bool PetInteraction::TryService(BuildingType serviceType, InteractableObjectActionType actionType,
                                ResultCallback callback, bool usingRandomInteractable) {
    auto* services = Get::Service<ServiceBuildingsSystem>();
    engine::Shared<ServiceBuilding> building = services ? services->GetWorkingBuilding(serviceType) : nullptr;
    if (!building) return false;

    // The target is noted at the start, but it becomes LastVisitedService only on success or
    // through RefreshLastVisitedService.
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

// Returns false when the pet is in no line. A pet that leaves while InQueue has the service
// counted as its last visited one, although it was never served.
bool PetInteraction::TryLeaveQueue() {
    if (!_currentQueue) return false;
    if (_ai->PetState() == PetCharacterState::InQueue) RefreshLastVisitedService();
    // The line tells the pet at once that it lost its place: the bubble and the angry signal follow.
    const Queue queue = _currentQueue;
    // The local share keeps the line alive during this call, because the answer it triggers may
    // empty _currentQueue.
    queue->FreeQueuePlace(&_ai->Character(), true);
    ForgetCurrentQueue();
    return true;
}

void PetInteraction::ForgetCurrentQueue() {
    // The early return makes repeated calls harmless: without it a second call would overwrite
    // _prevQueue with an empty line.
    if (!_currentQueue) return;
    _prevQueue = _currentQueue;
    _currentQueue = nullptr;
}

void PetInteraction::RefreshLastVisitedService() {
    // No visit time is written, so GetLastVisitTime still tells of the last completed visit.
    if (_lastTargetService) LastVisitedService = _lastTargetService;
}

void PetInteraction::ClearInteractionTarget() {
    // The place is freed before the use's progress stops: at a location's unload the location has
    // already let go of its places, and the progress may hold the last share of this one.
    if (auto* place = CurrentInteractTarget.Value()) place->Free(&_ai->Character(), false);
    // LastInteractTarget is left as it is; giving that place back is the task of
    // FreeLastInteractTarget.
    CurrentInteractTarget = nullptr;
    _ai->Character().InteractionProgress().Stop();
}

void PetInteraction::FreeLastInteractTarget() {
    // A place that is already gone is skipped. The reference is cleared either way, so a second
    // call does nothing.
    if (auto* last = LastInteractTarget.TryGet()) last->Free(&_ai->Character(), false);
    LastInteractTarget = nullptr;
}

// Empty until a use started by TryInteraction outside the service buildings has succeeded. Uses
// that go through TryService are recorded by building type instead.
std::optional<TimeSpan> PetInteraction::GetLastInteractionTime(InteractableObjectActionType actionType) const {
    auto found = _lastActionInteractTimeLookup.find(actionType);
    if (found == _lastActionInteractTimeLookup.end()) return std::nullopt;
    return found->second;
}

// Also empty for a service the pet has visited only to play.
std::optional<TimeSpan> PetInteraction::GetLastVisitTime(BuildingType serviceType) const {
    auto found = _lastVisitTimeLookup.find(serviceType);
    if (found == _lastVisitTimeLookup.end()) return std::nullopt;
    return found->second;
}

// The pointers do not own the buildings, so they are for immediate use and not for keeping.
std::vector<Building*> PetInteraction::BuildingsWithFreePlace(InteractableObjectActionType actionType) {
    std::vector<Building*> buildings;
    if (auto* places = Places())
        for (const auto& building : places->GetBuildingWithFreeInteractable(actionType)) buildings.push_back(building.Get());
    return buildings;
}

int PetInteraction::FreePlacesCount(const Building* building, InteractableObjectActionType actionType) {
    auto* places = Places();
    return places ? places->GetFreePlacesCount(building, CharacterType::Pet, actionType) : 0;
}

int PetInteraction::ActivePlacesCount(const Building* building, InteractableObjectActionType actionType) {
    auto* places = Places();
    return places ? places->GetActiveCount(CharacterType::Pet, actionType, building) : 0;
}

// No place gives the neutral factor 1, so a product with it stays unchanged.
float PetInteraction::InteractionBonusOf(const InteractableObject* place) { return place ? place->InteractionBonus : 1.0f; }

InteractableObjectView* PetInteraction::ViewOf(const InteractableObject* place) {
    return place ? place->View.TryGet() : nullptr;
}

}  // namespace Tessarn
