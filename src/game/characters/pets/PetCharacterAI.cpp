/*
 * Drives one pet from the game clock: each game minute runs the behaviour data's continuous
 * actions, and each game day clears the counters those decisions can ask about. The constructor
 * joins the clock, reads the location's services and builds the walking, place use and check-in
 * helpers. Once the pet has an adopter, the frame update takes over and keeps it at the adopter's
 * position. Teardown leaves the clock before it gives places back, so no minute decision arrives
 * halfway through.
 */
#include "game/characters/pets/PetCharacterAI.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/behaviour/NewAIBehaviourModule.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {

// Null when there are no settings or no pet link in them; such a pet still lives, but InitAction
// and the minute handler return without deciding anything.
const NewAIBehaviourModule* PetBehaviour() {
    SettingsLinker* settings = Get::Settings();
    return settings ? settings->AiLinksToCharacters.LinksToAis.Find(CharacterType::Pet) : nullptr;
}

}  // namespace

PetCharacterAI::PetCharacterAI(PetCharacter& pet)
    : CharacterAIModule(pet),
      _behaviourModule(PetBehaviour()),
      _locationLoadService(Get::Service<LocationLoadService>()),
      _time(Get::Service<GameTimeService>()) {
    ResetDailyCounters();
    if (_time) {
        _time->OnGameTimeMinute.Add<&PetCharacterAI::OnGameTimeMinute>(this);
        _time->OnGameTimeDay.Add<&PetCharacterAI::OnGameTimeDay>(this);
    }
    Subscribe<EventLocationLoaded>(engine::Bind<&PetCharacterAI::OnLocationLoaded>(this));
    // The load event reaches only pets that already exist, so one created inside a loaded location
    // reads the current economy here.
    FillLocationServices(_locationLoadService ? _locationLoadService->CurrentLocationEconomy().TryGet() : nullptr);
    _petMovement = std::make_unique<PetMovement>(*this);
    _interaction = std::make_unique<PetInteraction>(*this);
    _checkInProcessor = std::make_unique<CheckInProcessor>(pet);
    _checkOutProcessor = std::make_unique<CheckOutProcessor>(pet);
}

// Covers a pet freed without Destroy: the clock's lists hold a plain pointer to this module and
// must not keep it.
PetCharacterAI::~PetCharacterAI() { StopListeningToClock(); }

void PetCharacterAI::StopListeningToClock() {
    GameTimeService* time = _time.TryGet();
    if (!time) return;
    time->OnGameTimeMinute.Remove<&PetCharacterAI::OnGameTimeMinute>(this);
    time->OnGameTimeDay.Remove<&PetCharacterAI::OnGameTimeDay>(this);
    // Dropping the reference makes a second call return at once, as when the destructor follows
    // Destroy. From here on GameTime gives zero.
    _time.Reset();
}

std::int32_t PetCharacterAI::Id() const { return Character().Id(); }

TimeSpan PetCharacterAI::GameTime() const {
    const GameTimeService* time = _time.TryGet();
    return time ? time->GameTime() : TimeSpan{};
}

void PetCharacterAI::Update(float, float) {
    ICharacter* adopter = Character().Adopter.Value().TryGet();
    if (!adopter) return;
    if (PetState() != PetCharacterState::Following) SwitchState(PetCharacterState::Following);
    // The pet's own walk is stopped first, otherwise it would go on pulling the pet towards its
    // old goal between the teleports.
    Character().Movement().Stop(true);
    Character().Movement().TeleportWithoutInvoke(adopter->Position());
}

void PetCharacterAI::InitAction() {
    if (!_behaviourModule) return;
    _behaviourModule->ExecuteOneTimeActions(*this);
    // Decides at once with the present time, so that a new pet does not stand idle until the next
    // game minute.
    _behaviourModule->ExecuteContinuousActions(*this, GameTime());
}

void PetCharacterAI::OnGameTimeMinute(TimeSpan gameTime) {
    if (Character().IsDestroyed() || !_behaviourModule) return;
    // Every pet hears the clock through one list: a failing pet must not hold the others' minute.
    try {
        _behaviourModule->ExecuteContinuousActions(*this, gameTime);
    } catch (const std::exception& e) {
        engine::Log::Error("[Pets] pet {} failed its minute decision: {}", Id(), e.what());
    }
}

void PetCharacterAI::OnGameTimeDay(TimeSpan) {
    if (Character().IsDestroyed()) return;
    ResetDailyCounters();
    _interaction->LastVisitedService.reset();
}

void PetCharacterAI::ResetDailyCounters() {
    _mealsToday = 0;
    _lastMealTime.reset();
    // Gives every building type an entry of 0, so a lookup finds unvisited services too.
    for (const auto& [name, value] : engine::EnumOf<BuildingType>().Members)
        VisitedServicesToday[static_cast<BuildingType>(value)] = 0;
}

void PetCharacterAI::Wait(float duration, std::function<void()> callback) {
    SwitchState(PetCharacterState::Waiting);
    // Bound to this module's lifetime: a pet destroyed meanwhile hears nothing.
    RoutineHelper::After(duration, engine::Delegate<void()>::Bound(engine::Ref<PetCharacterAI>(this), [this, callback] {
        // Something else may have changed the state during the wait, and only a pet still waiting
        // goes idle. The callback runs in both cases.
        if (PetState() == PetCharacterState::Waiting) SwitchState(PetCharacterState::Idle);
        if (callback) callback();
    }));
}

void PetCharacterAI::StopActions() {
    _interaction->ClearInteractionTarget();
    // A sleeping pet keeps its bed; stopping it gives the bed back.
    if (PetState() == PetCharacterState::Sleeping) _interaction->FreeLastInteractTarget();
    // Must follow the sleep test above: once the state is Idle, nothing here would tell that a bed
    // is still held.
    SwitchState(PetCharacterState::Idle);
    _petMovement->GoTo(Character().Position(), {}, false);
}

void PetCharacterAI::HandleVisitedService(BuildingType serviceType) {
    VisitedServicesToday[serviceType] += 1;
    if (serviceType != BuildingType::Canteen) return;
    _mealsToday += 1;
    _lastMealTime = GameTime();
}

// Only the canteen is limited. After a meal at 12:00 the answer at 13:00 is still no, since
// exactly 1 hour is not more than HUNGRY_INTERVAL; at 13:01 it is yes. After the seventh meal it
// stays no until the day changes, which also forgets the last meal time.
bool PetCharacterAI::NeedVisitService(BuildingType serviceType) const {
    if (serviceType != BuildingType::Canteen) return true;
    if (_mealsToday >= MAX_MEALS_PER_DAY) return false;
    return !_lastMealTime || (GameTime() - *_lastMealTime).TotalHours() > HUNGRY_INTERVAL;
}

void PetCharacterAI::OnLocationLoaded(const EventLocationLoaded& loaded) { FillLocationServices(loaded.Economy.TryGet()); }

void PetCharacterAI::FillLocationServices(const LocationEconomy* economy) {
    // The reception checks pets in; it is no service a settled pet goes to.
    LocationServices.clear();
    // Without an economy the list stays empty, so services of the previous location do not linger.
    if (!economy) return;
    for (BuildingType type : economy->GetServiceBuildingTypes())
        if (type != BuildingType::Reception) LocationServices.push_back(type);
}

void PetCharacterAI::Destroy() {
    StopListeningToClock();
    _interaction->ClearInteractionTarget();
    if (PetState() == PetCharacterState::Sleeping) _interaction->FreeLastInteractTarget();
    CharacterAIModule::Destroy();
    // Comes last and ends what is bound to this module's lifetime, such as the pending callback of
    // Wait.
    EndLifetime();
}

}  // namespace Tessarn
