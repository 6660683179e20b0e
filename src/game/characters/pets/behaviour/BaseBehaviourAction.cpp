/*
 * Carries out one step of a pet's behaviour chain: Execute picks the operation by Kind, and its
 * result tells the chain whether to stop. The choosing steps draw candidates at random, first
 * trying those with a free place and then, if the pet is still idle, those where it could queue.
 * Walks and uses finish later through callbacks, which hold a Ref to the pet and do nothing if it
 * is gone. What a pet did last lives in its PetInteraction and PetCharacterAI, so the steps
 * themselves stay shared and constant.
 */
#include "game/characters/pets/behaviour/BaseBehaviourAction.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/assembly/SettingsLinker.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/economy/wallet/CurrencySystem.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ParkingBuilding.h"
#include "game/world/buildings/RoomsCapacityCalculationService.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/ServiceBuildingsSystem.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObjectQueue.h"
#include "game/world/useplaces/InteractableObjectsSystem.h"
#include "platform/Platform.h"

namespace Tessarn {

namespace {

using Kind = InteractableObjectActionType;

constexpr double kRecentUseMinutes = 15;
constexpr double kRecentVisitMinutes = 30;
constexpr float kNoBedWaitSeconds = 2;

float Draw01() { return engine::Application::Current().Device().Chance->Value(); }

/// Takes one element at random out of `list`.
template <class T>
T TakeRandom(std::vector<T>& list) {
    // The list must not be empty, as an index is drawn below its size; the callers test that
    // first. The element is copied out before erase shifts the later ones over it.
    const auto index = static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(list.size())));
    T picked = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return picked;
}

// The choosers judge their outcome by this state and not by what a try returned.
bool IsIdle(const PetCharacterAI& pet) { return pet.PetState() == PetCharacterState::Idle; }

/// A use or visit made a short while ago is skipped half the time, so pets vary what they do.
bool SkipRecent(std::optional<TimeSpan> last, TimeSpan gameTime, double minutes) {
    // With a limit of 15 minutes, a use 10 minutes ago is skipped on a draw of 0.7 and allowed on
    // 0.3. A use 20 minutes ago, or none on record, passes without a draw.
    return last && (gameTime - *last).TotalMinutes() < minutes && Draw01() > 0.5f;
}

const GameplaySettings& Gameplay() {
    // The reference returned must outlive the call, so the defaults used when there are no
    // settings are static.
    static const GameplaySettings kDefaults;
    const GameplaySettings* gameplay = Get::Gameplay();
    return gameplay ? *gameplay : kDefaults;
}

ServiceBuilding* ServiceBuildingOf(BuildingType type) {
    auto* services = Get::Service<ServiceBuildingsSystem>();
    // Null stands for both a missing system and a location without such a building.
    return services ? services->GetBuilding(type).TryGet() : nullptr;
}

int FreePlacesOfKind(Kind kind) {
    int free = 0;
    for (Building* building : PetInteraction::BuildingsWithFreePlace(kind))
        free += PetInteraction::FreePlacesCount(building, kind);
    return free;
}

// ---- Needs ----

/// Tries one kind of place; false when it was skipped or started nothing.
bool TryNeed(PetCharacterAI& pet, Kind kind, std::size_t remaining, TimeSpan gameTime) {
    PetInteraction& interaction = pet.Interaction();
    // The kind used last is passed over while other candidates remain. With two kinds left it is
    // refused; as the only one left it may be used again, so a pet with a single kind to choose
    // from is not stuck.
    if (kind == interaction.LastTargetAction && remaining > 1) return false;
    if (SkipRecent(interaction.GetLastInteractionTime(kind), gameTime, kRecentUseMinutes)) return false;
    // The callback may run long after this call returns, so it checks the Ref before touching the
    // pet. The kind is recorded whatever the result, so a failed try also steers the next choice
    // elsewhere.
    engine::Ref<PetCharacterAI> self(&pet);
    return interaction.TryInteraction(kind, [self, kind](GuestActionResult) {
        if (self) self->Interaction().LastTargetAction = kind;
    }, true);
}

bool ChooseNeed(PetCharacterAI& pet, const std::vector<Kind>& actionTypes, TimeSpan gameTime) {
    // A copy is used up by the draws, because the step's own list is shared by the pets that run
    // it.
    std::vector<Kind> candidates = actionTypes;
    std::vector<Kind> deferred;
    while (!candidates.empty()) {
        // Counted before the draw, so the kind being tried is included and 1 means that it is the
        // last.
        const std::size_t remaining = candidates.size();
        const Kind kind = TakeRandom(candidates);
        if (FreePlacesOfKind(kind) == 0) {
            // A full kind is put off, not dropped: queueing for it is considered only after the
            // kinds with free places have failed. A kind that TryNeed refuses here is not tried
            // again in this run.
            deferred.push_back(kind);
            continue;
        }
        if (TryNeed(pet, kind, remaining, gameTime)) break;
    }
    // The second pass counts only the deferred kinds. If sleep and food were both full, the first
    // one drawn sees 2 remaining and the other sees 1, however many kinds the step began with.
    while (IsIdle(pet) && !deferred.empty()) {
        const std::size_t remaining = deferred.size();
        const Kind kind = TakeRandom(deferred);
        // A kind with no active place in the whole location is dropped, since there would be
        // nothing to queue for.
        if (PetInteraction::ActivePlacesCount(nullptr, kind) > 0 && TryNeed(pet, kind, remaining, gameTime)) break;
    }
    return !IsIdle(pet);
}

// ---- Services ----

/// The served building's active income for the visit, shown over the pet; play earns nothing.
void PayForService(PetCharacterAI& pet) {
    PetInteraction& interaction = pet.Interaction();
    // Building, action and target are read from the pet's last interaction, so this must run in
    // the callback of the visit it pays for, before another interaction replaces them.
    ServiceBuilding* building = interaction.LastTargetBuilding();
    if (!building) return;
    const float amount = building->SuccessfulUseAction(interaction.LastTargetAction,
                                                       PetInteraction::InteractionBonusOf(interaction.LastInteractTarget.TryGet()));
    if (amount > 0) pet.Character().ProduceIncomeAnimation(amount);
}

bool TryServiceKind(PetCharacterAI& pet, BuildingType service, Kind kind, std::size_t remaining, TimeSpan gameTime) {
    PetInteraction& interaction = pet.Interaction();
    // Same rule as for needs: the service visited last is refused unless it is the only candidate
    // left.
    if (interaction.LastVisitedService == service && remaining > 1) return false;
    if (SkipRecent(interaction.GetLastVisitTime(service), gameTime, kRecentVisitMinutes)) return false;
    engine::Ref<PetCharacterAI> self(&pet);
    return interaction.TryService(service, kind, [self, service](GuestActionResult result) {
        if (!self) return;
        // Recorded for failed visits too, so the pet turns to another service next time. Only a
        // successful visit goes on to be handled and paid.
        self->Interaction().LastVisitedService = service;
        if (result != GuestActionResult::Success) return;
        self->HandleVisitedService(service);
        PayForService(*self);
    }, true);
}

bool ChooseService(PetCharacterAI& pet, const BaseBehaviourAction& action, TimeSpan gameTime) {
    // The day's total is checked before the limit per service. With the default limits of 3 in
    // total and 5 per service, two visits to one and one to another make 3, and the step ends
    // without choosing.
    int visited = 0;
    for (const auto& [type, count] : pet.VisitedServicesToday) visited += count;
    if (visited >= action.TotalServicesPerDay) return false;

    std::vector<BuildingType> candidates;
    for (BuildingType type : pet.LocationServices)
        if (pet.NeedVisitService(type) && pet.VisitedServicesToday[type] < action.MaxNServicesPerDay)
            candidates.push_back(type);
    std::vector<BuildingType> deferred;
    while (!candidates.empty()) {
        const std::size_t remaining = candidates.size();
        const BuildingType type = TakeRandom(candidates);
        // Same two passes as in ChooseNeed, but free and active places are counted in the one
        // building of this service type.
        if (PetInteraction::FreePlacesCount(ServiceBuildingOf(type), Kind::Generic) == 0) {
            deferred.push_back(type);
            continue;
        }
        if (TryServiceKind(pet, type, Kind::Generic, remaining, gameTime)) break;
    }
    while (IsIdle(pet) && !deferred.empty()) {
        const std::size_t remaining = deferred.size();
        const BuildingType type = TakeRandom(deferred);
        if (PetInteraction::ActivePlacesCount(ServiceBuildingOf(type), Kind::Generic) > 0 &&
            TryServiceKind(pet, type, Kind::Generic, remaining, gameTime))
            break;
    }
    return !IsIdle(pet);
}

bool StartPlay(PetCharacterAI& pet, BuildingType service) {
    engine::Ref<PetCharacterAI> self(&pet);
    return pet.Interaction().TryService(service, Kind::Play, [self, service](GuestActionResult result) {
        if (!self) return;
        // Play clears the last visited service, so the next service choice does not pass over any
        // on that account.
        self->Interaction().LastVisitedService.reset();
        if (result == GuestActionResult::Success) self->HandleVisitedService(service);
    }, true);
}

bool ChooseEntertainment(PetCharacterAI& pet, const BaseBehaviourAction& action) {
    // A pet whose last action was play does not play twice in a row; the step gives way to the
    // next in the chain.
    if (pet.Interaction().LastTargetAction == Kind::Play) return false;
    // A chance of 0.3 lets a draw of 0.2 through and stops one of 0.8. The draw is made once for
    // the step, not once per building.
    if (Draw01() > action.EntertainmentChance) return false;

    std::vector<BuildingType> candidates = pet.LocationServices;
    std::vector<BuildingType> deferred;
    while (!candidates.empty()) {
        const BuildingType type = TakeRandom(candidates);
        if (PetInteraction::FreePlacesCount(ServiceBuildingOf(type), Kind::Play) == 0) {
            deferred.push_back(type);
            continue;
        }
        if (StartPlay(pet, type)) break;
    }
    while (IsIdle(pet) && !deferred.empty()) {
        const BuildingType type = TakeRandom(deferred);
        if (PetInteraction::ActivePlacesCount(ServiceBuildingOf(type), Kind::Play) > 0 && StartPlay(pet, type)) break;
    }
    return !IsIdle(pet);
}

// ---- Sleep, check-in and the gate ----

bool GoToSleep(PetCharacterAI& pet, TimeSpan gameTime) {
    // Outside the sleep interval the chain goes on. Inside it this function returns true on each
    // path, so the steps listed after sleep are not reached.
    if (!Gameplay().AiSettings.SleepInterval.IsInInterval(gameTime)) return false;
    std::vector<Building*> beds = PetInteraction::BuildingsWithFreePlace(Kind::Sleep);
    // No free bed anywhere: the pet hears that there is nothing to use and waits a little.
    if (beds.empty()) {
        pet.Wait(kNoBedWaitSeconds);
        return true;
    }
    // The draw is between buildings, not beds: one with a single free bed is as likely as one with
    // ten.
    Building* building = beds[static_cast<std::size_t>(RandomUtil::UniformIndex(static_cast<std::int32_t>(beds.size())))];
    engine::Ref<PetCharacterAI> self(&pet);
    pet.Interaction().TryQueueInteract(*building, Kind::Sleep, [self](GuestActionResult result) {
        if (!self) return;
        // The bed can be lost between this choice and the pet's arrival. The short wait then holds
        // the pet back before it looks for another.
        if (result == GuestActionResult::Interrupted || result == GuestActionResult::NoPlaceInQueue ||
            result == GuestActionResult::NoObjectToInteract)
            self->Wait(kNoBedWaitSeconds);
    }, false, PetCharacterState::Sleeping, true);
    return true;
}

void PayCheckInBonus(PetCharacterAI& pet) {
    SettingsLinker* settings = Get::Settings();
    // Without settings the bonus falls back to the default written in EconomySettings.
    const float income = settings ? settings->Economy.CheckinIncome : EconomySettings{}.CheckinIncome;
    if (auto* wallet = Get::Service<CurrencySystem>()) wallet->ModifyCurrency(CurrencyType::Soft, income, true);
    pet.Character().ProduceIncomeAnimation(income);
}

bool TryCheckIn(PetCharacterAI& pet) {
    if (pet.Character().IsCheckedIn) return false;
    ServiceBuilding* reception = ServiceBuildingOf(BuildingType::Reception);
    if (!reception) {
        engine::Log::Error("Reception not found");
        // Returns true although nothing was started, which ends the chain for a pet that has no
        // reception to go to.
        return true;
    }
    engine::Ref<PetCharacterAI> self(&pet);
    pet.Interaction().TryQueueInteract(*reception, Kind::Generic, [self](GuestActionResult result) {
        if (!self) return;
        // A pet that cannot be served at the reception leaves the location. An interrupted one
        // falls through to the next test and stays as it is, not checked in.
        if (result == GuestActionResult::NoPlaceInQueue || result == GuestActionResult::NoObjectToInteract)
            return self->Movement().LeaveLocation();
        if (result != GuestActionResult::Success) return;
        auto* rooms = Get::Service<RoomsCapacityCalculationService>();
        // Room is checked when the pet's turn comes and not when it joins the queue, because other
        // pets may have checked in meanwhile.
        if (!rooms || !rooms->CanNewGuestCheckin()) return self->Movement().LeaveLocation();
        self->CheckIn().CompleteCheckIn();
        PayCheckInBonus(*self);
    }, true, PetCharacterState::Idle, false);
    return true;
}

bool UseGate(PetCharacterAI& pet, const BaseBehaviourAction& action) {
    if (!action.UseGateWithoutMount || pet.Character().IsCheckedIn) return false;
    // A pet whose last action was the gate is let past this step, so the chain can go on to what
    // follows instead of sending it to the gate again.
    if (pet.Interaction().LastTargetAction == Kind::ParkingGate) return false;
    auto* buildings = Get::Service<BuildingsSystem>();
    engine::Shared<ParkingBuilding> parking = buildings ? buildings->GetBuildingOfType<ParkingBuilding>() : nullptr;
    if (!parking) {
        engine::Log::Error("[Pets] the location has no parking for pet {} to pass", pet.Id());
        return false;
    }
    engine::Ref<PetCharacterAI> self(&pet);
    // The pet walks to the tail of the gate's line rather than the parking's entrance.
    auto* places = Get::Service<InteractableObjectsSystem>();
    const auto gateQueue = places ? places->GetParkingGateQueue() : nullptr;
    // Stays empty when there is no gate queue, and is passed on as such.
    std::optional<glm::vec3> tail;
    if (gateQueue) tail = gateQueue->GetLastQueuePlacePosition();
    pet.Interaction().TryQueueInteract(*parking, Kind::ParkingGate, [self](GuestActionResult result) {
        if (!self) return;
        // Past the gate the pet starts its initial action again. Each other result, interruption
        // included, sends it out of the location.
        if (result == GuestActionResult::Success) return self->InitAction();
        self->Movement().LeaveLocation();
    }, true, PetCharacterState::Idle, true, tail);
    return true;
}

void SetNewExitPosition(PetCharacterAI& pet) {
    auto* locations = Get::Service<LocationLoadService>();
    LocationView* view = locations ? locations->CurrentLocationView() : nullptr;
    if (!view) return;
    try {
        const SpawPointData& spawn = view->GetSpawnPosition(CharacterType::Pet, false);
        // If the view, the spawn data or the exit object is missing, the pet keeps the exit
        // position it had. An exception is logged here and does not reach the chain.
        if (engine::GameObject* exit = spawn.ExitPosition.TryGet()) pet.SetExitPosition(exit->GetTransform().Position());
    } catch (const std::exception& e) {
        engine::Log::Error("[Pets] {}", e.what());
    }
}

void WakeUp(PetCharacterAI& pet) {
    pet.SwitchState(PetCharacterState::Idle);
    pet.Interaction().FreeLastInteractTarget();
}

}  // namespace

bool BaseBehaviourAction::Execute(PetCharacterAI& pet, TimeSpan gameTime) const {
    PetCharacter& character = pet.Character();
    // True ends the chain and false passes to the next step. The check kinds therefore act as
    // guards: placed first, a true from them keeps the later steps from running.
    switch (Kind) {
        case BehaviourActionKind::AICheckIsLeavingRegularGuest:
            return !character.IsCheckedIn || pet.Movement().IsLeaving();
        case BehaviourActionKind::AIIsDecisionAiStopped:
            return !character.IsDecisionAiActive;
        case BehaviourActionKind::AIIsWaitInQueue:
            // The limit is inclusive: with a timeout at 10:00 the pet still waits at 10:00 and is
            // let on at 10:01. Without a timeout it is not held at all.
            return pet.QueuingTimeoutTime && gameTime <= *pet.QueuingTimeoutTime;
        case BehaviourActionKind::AILeaveIfNotCheckedIn:
            if (character.IsCheckedIn) return false;
            pet.Movement().LeaveLocation();
            return true;
        case BehaviourActionKind::AILeaveQueue:
            if (!pet.Interaction().TryLeaveQueue()) return false;
            // The timeout is cleared only once the pet is out of the queue, or the waiting check
            // would go on holding it. A pet already on its way out keeps its state.
            pet.QueuingTimeoutTime.reset();
            if (!pet.Movement().IsLeaving()) pet.SwitchState(PetCharacterState::Idle);
            return true;
        case BehaviourActionKind::AIParkTransport:
        case BehaviourActionKind::AITryCheckOut:
            return false;
        case BehaviourActionKind::AiSelectNeedToSatisfy:
        case BehaviourActionKind::AITryBasicNeeds:
            return ChooseNeed(pet, ActionTypes, gameTime);
        case BehaviourActionKind::AISetNewExitPosition:
            SetNewExitPosition(pet);
            // Only prepares the exit, so the chain goes on to the step that takes the decision.
            return false;
        case BehaviourActionKind::AITryCheckIn:
            return TryCheckIn(pet);
        case BehaviourActionKind::AITryEntertainment:
            return ChooseEntertainment(pet, *this);
        case BehaviourActionKind::AITryService:
            return ChooseService(pet, *this, gameTime);
        case BehaviourActionKind::AITrySleep:
            return GoToSleep(pet, gameTime);
        case BehaviourActionKind::AIUseGate:
            return UseGate(pet, *this);
        case BehaviourActionKind::AIWakeUp:
            // The mirror of the sleep step: within the interval the pet sleeps on and the chain
            // continues.
            if (Gameplay().AiSettings.SleepInterval.IsInInterval(gameTime)) return false;
            WakeUp(pet);
            return true;
    }
    return false;
}

}  // namespace Tessarn
