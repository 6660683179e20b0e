/*
 * Decides what a volunteer does, driven by the game-minute event and not by frames. An idle
 * volunteer leaves if its shift is over, otherwise picks a free dirty place to clean, otherwise
 * may stroll. Walks answer later, so the next step lives in the callback given to GoTo, and the
 * state machine keeps the minute handler out while a walk or a cleaning runs. A cleaning passes
 * from GoRecoverInteractable through the progress timer to OnCleaningDone, which walks the
 * volunteer back to its work place. Going home takes two steps: GoHomeWhenFinishWork gives the
 * place back and sets a flag, then LeaveLocation walks out and destroys the character.
 */
#include "game/characters/staff/VolunteerCharacterAI.h"

#include <glm/geometric.hpp>

#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/staff/VolunteerCharacter.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/progression/cards/Card.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObject.h"
#include "game/world/useplaces/InteractableObjectView.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

// A ramble spot closer than this to the volunteer is where it already stands.
constexpr float kSameSpotDistance = 0.05f;

float UniformFraction() { return engine::Application::Current().Device().Chance->Range(0.0f, 1.0f); }

// A place without a live view counts as false, so the volunteer stays where its walk ended.
bool PutsUserOnRoot(const InteractableObject& place) {
    const InteractableObjectView* view = place.View.TryGet();
    return view && view->TeleportToRootOnInteract;
}

}  // namespace

VolunteerCharacterAI::VolunteerCharacterAI(VolunteerCharacter& volunteer)
    : CharacterAIModule(volunteer),
      _locationLoadService(Get::Service<LocationLoadService>()),
      _places(Get::Service<InteractableObjectsSystem>()),
      _buildings(Get::Service<BuildingsSystem>()),
      _time(Get::Service<GameTimeService>()) {
    // Idle must be set before the clock is joined, because OnGameTimeMinute acts in that state
    // only.
    _stateMachine.Initialize(VolunteerCharacterState::Idle);
    if (GameTimeService* time = _time.TryGet()) time->OnGameTimeMinute.Add<&VolunteerCharacterAI::OnGameTimeMinute>(this);
}

VolunteerCharacterAI::~VolunteerCharacterAI() { StopListeningToClock(); }

// Runs from both Destroy and the destructor. The reference is reset after the first removal, so a
// second call finds no clock and returns.
void VolunteerCharacterAI::StopListeningToClock() {
    GameTimeService* time = _time.TryGet();
    if (!time) return;
    time->OnGameTimeMinute.Remove<&VolunteerCharacterAI::OnGameTimeMinute>(this);
    _time.Reset();
}

// The volunteer decides on game minutes only.
void VolunteerCharacterAI::Update(float, float) {}

// The clock is left first, so no game minute reaches a volunteer that is being torn down.
void VolunteerCharacterAI::Destroy() {
    StopListeningToClock();
    CharacterAIModule::Destroy();
    EndLifetime();
}

// Null once GoHomeWhenFinishWork has emptied the job or the building itself is gone, so callers
// test the result.
ServiceBuilding* VolunteerCharacterAI::JobServiceBuilding() const { return Character().JobBuilding.Value().TryGet(); }

// Searches the loaded location for the view with the job building's id. Null without a job, a
// location or a matching view.
BuildingView* VolunteerCharacterAI::JobBuildingView() const {
    const ServiceBuilding* building = JobServiceBuilding();
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    if (!building || !location) return nullptr;
    for (const auto& view : location->BuildingViews)
        if (BuildingView* found = view.TryGet(); found && found->BuildingId == building->BuildingId) return found;
    return nullptr;
}

// The state turns to Traveling before the movement starts, so a walk that answers at once can
// still set the next state in its callback without being overwritten.
void VolunteerCharacterAI::GoTo(glm::vec3 position, std::function<void(bool)> callback) {
    SwitchState(VolunteerCharacterState::Traveling);
    VolunteerCharacter& volunteer = Character();
    // The walk's answer may come after the volunteer is gone (an unload, a replaced walk).
    volunteer.Movement().GoTo(position, [self = engine::Ref<VolunteerCharacter>(&volunteer), callback = std::move(callback)](bool arrived) {
        // Callbacks passed in here capture the AI or the volunteer without owning it. This test is
        // what keeps them from running on a destroyed one.
        if (self && !self->IsDestroyed() && callback) callback(arrived);
    });
}

// Occupies a place first and walks second, so the walk has a reserved target. When no place can be
// had the volunteer leaves the location.
void VolunteerCharacterAI::TryGetToWorkingPlace() {
    ServiceBuilding* building = JobServiceBuilding();
    if (!building || !_places || !_buildings) return;
    engine::Shared<Building> shared = _buildings->GetBuildingById(building->BuildingId);
    InteractablePtr occupied;
    QueuePtr queue;
    const auto result = _places->TryOccupy(&Character(), shared, CharacterType::Volunteer, InteractableObjectActionType::Generic,
                                           false, QueuePtr{}, occupied, queue);
    switch (result) {
        case InteractableObjectOccupyResult::SuccessfullyOccupied:
            // Stored before the walk, because GoToWorkPlace reads its target from this field.
            _currentWorkPlace = occupied;
            GoToWorkPlace({});
            break;
        case InteractableObjectOccupyResult::NoAvailableObjects:
        case InteractableObjectOccupyResult::NotFound:
            LeaveLocation();
            break;
        // The volunteer neither walks nor leaves. The minute handler may still send it to clean,
        // and as it holds no work place it leaves after that cleaning.
        case InteractableObjectOccupyResult::NoAvailableResources:
            break;
    }
}

// Needs _currentWorkPlace to be set already. If something is missing, or the hour is outside the
// working hours, it ends in LeaveLocation and the callback is not called.
void VolunteerCharacterAI::GoToWorkPlace(std::function<void(bool)> callback) {
    ServiceBuilding* building = JobServiceBuilding();
    const GameTimeService* time = _time.TryGet();
    if (!building || !building->BuildingEconomy || !_currentWorkPlace || !time) {
        LeaveLocation();
        return;
    }
    // Volunteers come in a little before the building opens, to be at their place when it does.
    GameDayTimeInterval hours = building->BuildingEconomy->WorkingHours;
    // The hours are a local copy, so the economy keeps its own opening time. An opening minute of
    // 30 with a PreworkingTime of 10 becomes minute 20 here.
    if (const BuildingView* view = JobBuildingView()) hours.Time1.Minute -= view->PreworkingTime();
    if (!hours.IsInInterval(time->GameTime())) {
        LeaveLocation();
        return;
    }
    GoTo(_currentWorkPlace->Position(), [this, callback = std::move(callback)](bool arrived) {
        if (callback) callback(arrived);
        if (!arrived) return;
        // The shift ended on the way: the place was given back and the volunteer leaves next minute.
        if (!_currentWorkPlace) {
            // Idle lets the next OnGameTimeMinute run, and that is where _isLeaving is acted on.
            SwitchState(VolunteerCharacterState::Idle);
            return;
        }
        StandAt(*_currentWorkPlace);
    });
}

// Standing at the post is Idle and not Working, so the minute handler can choose the next cleaning
// or stroll from here.
void VolunteerCharacterAI::StandAt(InteractableObject& place) {
    SwitchState(VolunteerCharacterState::Idle);
    CurrentInteractedObject = &place;
    place.ToggleInteraction(true);
    if (PutsUserOnRoot(place)) Character().Movement().TeleportWithoutInvoke(place.Position());
}

// Switches off whichever place is in use, the post or one being cleaned. The post stays occupied,
// since _currentWorkPlace is not touched.
void VolunteerCharacterAI::ClearCurrentInteractionObject() {
    if (InteractableObject* place = CurrentInteractedObject.Value()) place->ToggleInteraction(false);
    CurrentInteractedObject = nullptr;
}

// Only prepares the departure: a walk or cleaning under way is not cut short. The flag set at the
// end makes the next idle minute, or the end of the cleaning, call LeaveLocation.
void VolunteerCharacterAI::GoHomeWhenFinishWork() {
    Character().JobBuilding = engine::Ref<ServiceBuilding>();
    if (_currentWorkPlace) {
        _currentWorkPlace->ToggleInteraction(false);
        _currentWorkPlace->Free(&Character(), false);
        // A place being cleaned is another object than the post, so it stays current and its
        // cleaning can finish.
        if (CurrentInteractedObject.Value() == _currentWorkPlace.Get()) CurrentInteractedObject = nullptr;
        // Forgotten at once, so a cleaning that ends later walks the volunteer out, not back.
        _currentWorkPlace.Reset();
    }
    _isLeaving = true;
}

// Reached from a failed occupation, the minute handler and the end of a cleaning; _isExiting lets
// only the first call through. It can destroy the volunteer before returning, so callers should
// touch nothing of it afterwards.
void VolunteerCharacterAI::LeaveLocation() {
    if (_isExiting) return;
    _isExiting = true;
    VolunteerCharacter& volunteer = Character();
    if (_currentWorkPlace) {
        _currentWorkPlace->ToggleInteraction(false);
        _currentWorkPlace->Free(&volunteer, false);
        if (CurrentInteractedObject.Value() == _currentWorkPlace.Get()) CurrentInteractedObject = nullptr;
        // The walk out starts from the place's own exit point if it has one. This has to be read
        // before the pointer is reset.
        if (_currentWorkPlace->ExitPosition) volunteer.Movement().TeleportWithoutInvoke(*_currentWorkPlace->ExitPosition);
        _currentWorkPlace.Reset();
    }
    LocationView* location = _locationLoadService ? _locationLoadService->CurrentLocationView() : nullptr;
    engine::GameObject* exit = location ? location->EmployeeCharacterSpawnPoint.TryGet() : nullptr;
    if (!exit) {
        engine::Log::Error("[Volunteers] the location has no staff entrance; volunteer {} leaves at once", volunteer.Id());
        volunteer.Destroy();
        return;
    }
    try {
        // The arrival result is ignored, so a walk that fails also ends in Destroy. The captured
        // reference relies on the check inside GoTo.
        GoTo(exit->GetTransform().Position(), [&volunteer](bool) { volunteer.Destroy(); });
    } catch (const std::exception& e) {
        engine::Log::Error("[Volunteers] volunteer {} could not walk out: {}", volunteer.Id(), e.what());
        volunteer.Destroy();
    }
}

// Pairs a building kind with the action of the places to clean in it: in a Canteen the volunteer
// looks for dirty Eat places. A kind not listed here gets the logged message in OnGameTimeMinute
// and no cleaning.
std::optional<InteractableObjectActionType> VolunteerCharacterAI::InteractableTypeByServiceType(BuildingType kind) {
    switch (kind) {
        case BuildingType::Canteen: return InteractableObjectActionType::Eat;
        case BuildingType::Bedroom: return InteractableObjectActionType::Sleep;
        case BuildingType::Toilet: return InteractableObjectActionType::Toilet;
        case BuildingType::Playground: return InteractableObjectActionType::Play;
        case BuildingType::Adoption: return InteractableObjectActionType::Grooming;
        default: return std::nullopt;
    }
}

// The guard gives a volunteer one task at a time. Below it the order is the priority: leaving
// comes before cleaning, and cleaning before a stroll.
void VolunteerCharacterAI::OnGameTimeMinute(TimeSpan) {
    if (Character().IsDestroyed() || State() != VolunteerCharacterState::Idle || _isExiting) return;
    if (_isLeaving) {
        ClearCurrentInteractionObject();
        LeaveLocation();
        return;
    }
    ServiceBuilding* building = JobServiceBuilding();
    if (building && _places) {
        const auto kind = InteractableTypeByServiceType(building->ServiceType);
        if (!kind) {
            // Told once per volunteer: it stays and strolls, but has nothing to clean here.
            if (!_toldUnsupported)
                engine::Log::Error("[Volunteers] This room type isn't supported yet with volunteers: {} ({})",
                                   engine::EnumName(building->ServiceType), building->BuildingId);
            _toldUnsupported = true;
        } else if (auto dirty = _places->GetFreeDirtyInteractables(building, CharacterType::Volunteer, *kind); dirty && !dirty->empty()) {
            // The list is known not to be empty here, so the random index has at least one value
            // to pick. Returning skips the stroll for this minute.
            GoRecoverInteractable((*dirty)[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(dirty->size())))]);
            return;
        }
    }
    TryRamble();
}

// The draw comes first, so the waypoints are gathered only when a stroll is due. With a
// probability of 0.2, a draw of 0.15 goes on and one of 0.2 or 0.7 stays.
void VolunteerCharacterAI::TryRamble() {
    if (UniformFraction() >= RamblingProbability) return;
    const BuildingView* view = JobBuildingView();
    if (!view) return;
    const glm::vec3 here = Character().Position();
    std::vector<glm::vec3> spots;
    for (const auto& point : view->VolunteersWaypoints)
        if (const engine::GameObject* object = point.TryGet()) {
            const glm::vec3 spot = object->GetTransform().Position();
            if (glm::distance(spot, here) > kSameSpotDistance) spots.push_back(spot);
        }
    if (spots.empty()) return;
    const glm::vec3 target = spots[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(spots.size())))];
    // Cleared only once a target is certain, so a volunteer with nowhere to stroll keeps its
    // interaction at the post.
    ClearCurrentInteractionObject();
    // Idle follows even if the walk failed. The volunteer remains at the waypoint with its post
    // still occupied, until another stroll, a cleaning or its departure moves it.
    GoTo(target, [this](bool) { SwitchState(VolunteerCharacterState::Idle); });
}

void VolunteerCharacterAI::GoRecoverInteractable(const engine::Shared<InteractableObject>& place) {
    if (!place) return;
    ClearCurrentInteractionObject();
    // The mark is set before the walk, so the place counts as being recovered from the moment it
    // is chosen. OnCleaningDone takes it off.
    place->IsInRecovering = true;
    // The shared pointer keeps the place alive through the walk and the cleaning. The walk's
    // result is not looked at, so cleaning starts either way.
    GoTo(place->Position(), [this, place](bool) {
        if (PutsUserOnRoot(*place)) Character().Movement().TeleportWithoutInvoke(place->Position());
        // Working keeps the minute handler out until OnCleaningDone changes the state.
        SwitchState(VolunteerCharacterState::Working);
        CurrentInteractedObject = place.Get();
        place->ToggleInteraction(true);
        // The progress timer does not pass through GoTo's check, so its callback carries a weak
        // reference of its own.
        engine::Ref<VolunteerCharacter> self(&Character());
        Character().InteractionProgress().StartAction(GetInteractionTime(*place), [this, self, place] {
            if (self && !self->IsDestroyed()) OnCleaningDone(place);
        });
    });
}

void VolunteerCharacterAI::OnCleaningDone(const engine::Shared<InteractableObject>& place) {
    place->ToggleInteraction(false);
    // Recovered before the mark comes off, so the place is not left unmarked while still dirty.
    place->Recover();
    place->IsInRecovering = false;
    ClearCurrentInteractionObject();
    Character().ViewOrigin().SetInteractionFinished();
    // A shift that ended during the cleaning sends the volunteer straight out.
    if (_isLeaving || !_currentWorkPlace) {
        SwitchState(VolunteerCharacterState::Idle);
        LeaveLocation();
        return;
    }
    // Kept for comparison on arrival. If the shift ends during the walk back, _currentWorkPlace is
    // empty by then, the two differ, and the volunteer only turns idle and leaves at the next
    // minute.
    engine::Shared<InteractableObject> workPlace = _currentWorkPlace;
    GoTo(workPlace->Position(), [this, workPlace](bool) {
        if (_currentWorkPlace == workPlace) StandAt(*workPlace);
        else SwitchState(VolunteerCharacterState::Idle);
    });
}

// Divides the duration by the card's speed: 30 at speed 1.5 takes 20. The place's own duration
// goes before the building's base one, and a volunteer without a card cleans at speed 1. Without a
// building economy or a positive duration the result is 0.
float VolunteerCharacterAI::GetInteractionTime(const InteractableObject& place) const {
    const ServiceBuilding* building = JobServiceBuilding();
    if (!building || !building->BuildingEconomy) {
        engine::Log::Warning("[Volunteers] There are no ServiceBuilding for such interactable object {}", place.Id);
        return 0;
    }
    const float duration = place.CustomInteractionDuration ? *place.CustomInteractionDuration : building->BuildingEconomy->BaseCleanDuration;
    if (duration <= 0) {
        engine::Log::Warning("[Volunteers] Looks like interaction speed didn't set in the economy for {}", building->BuildingId);
        return 0;
    }
    const Card* card = Character().GetCard().TryGet();
    float speed = card ? card->UnlockSpeed() : 1.0f;
    // The card can be used in both messages below: without one the speed is exactly 1 and neither
    // branch is entered.
    if (speed <= 0) {
        // A speed of zero or below would never end a cleaning, or end it before it began.
        engine::Log::Warning("[Volunteers] card {} has the working speed {}; it cleans at speed 1",
                             engine::EnumName(card->CardType()), speed);
        speed = 1;
    } else if (speed < 1) {
        // Such a speed is still applied: 0.5 turns a duration of 30 into 60.
        engine::Log::Warning("[Volunteers] Recovering time will be increased instead of decreasing: card {} has the working speed {}",
                             engine::EnumName(card->CardType()), speed);
    }
    return duration / speed;
}

}  // namespace Tessarn
