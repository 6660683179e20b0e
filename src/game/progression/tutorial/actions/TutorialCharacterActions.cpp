/*
 * Runs the tutorial steps that act on characters: bringing in the animal-service worker or a pet,
 * giving a pet or the manager orders, and changing game speed around them. Steps that may wait
 * first store the callback with Remember and end through Complete, including when a service,
 * character or position is missing; the instant ones end with CompleteNow. Pet steps look their
 * pet up by id in the tutorial vars, where SpawnPet stores it, so the spawn has to come before the
 * commands. Waits end by a movement or interaction report, by the pet's destruction, by its
 * leaving a place, or by polling a service.
 */
#include "game/progression/tutorial/actions/TutorialCharacterActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/pets/PetCharacter.h"
#include "game/characters/pets/PetCharacterAI.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/characters/staff/ManagerCharacter.h"
#include "game/characters/staff/ManagerCharacterSystem.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameSpeedService.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"
#include "game/world/useplaces/InteractableObjectView.h"

namespace Tessarn {

void TutorialActionData_SpawnAnimalService::Describe(engine::ClassBuilder<TutorialActionData_SpawnAnimalService>& c) {
    c.Field<&TutorialActionData_SpawnAnimalService::WaitForNewOffer>("WaitForNewOffer");
}

void TutorialActionData_SpawnPet::Describe(engine::ClassBuilder<TutorialActionData_SpawnPet>& c) {
    c.Field<&TutorialActionData_SpawnPet::PetTutorialId>("PetTutorialId");
}

// Each field is registered by a member pointer and a separate string, so renaming the member in
// the struct leaves the registered name as it was.
void TutorialActionData_PetCommand::Describe(engine::ClassBuilder<TutorialActionData_PetCommand>& c) {
    c.Field<&TutorialActionData_PetCommand::PetId>("PetId")
        .Field<&TutorialActionData_PetCommand::Command>("Command")
        .Field<&TutorialActionData_PetCommand::WaitUntilComplete>("WaitUntilComplete")
        .Field<&TutorialActionData_PetCommand::GoToPositionId>("GoToPositionId")
        .Field<&TutorialActionData_PetCommand::ModifyTimeScale>("ModifyTimeScale")
        .Field<&TutorialActionData_PetCommand::TimeScale>("TimeScale");
}

void TutorialActionData_ServiceSpeed::Describe(engine::ClassBuilder<TutorialActionData_ServiceSpeed>& c) {
    c.Field<&TutorialActionData_ServiceSpeed::GuestId>("GuestId").Field<&TutorialActionData_ServiceSpeed::TimeScale>(
        "TimeScale");
}

void TutorialActionData_ToggleCharacterDecisionAi::Describe(
    engine::ClassBuilder<TutorialActionData_ToggleCharacterDecisionAi>& c) {
    c.Field<&TutorialActionData_ToggleCharacterDecisionAi::CharacterTutorialId>("CharacterTutorialId")
        .Field<&TutorialActionData_ToggleCharacterDecisionAi::DecisionAiActive>("DecisionAiActive");
}

void TutorialActionData_ManagerCommand::Describe(engine::ClassBuilder<TutorialActionData_ManagerCommand>& c) {
    c.Field<&TutorialActionData_ManagerCommand::Command>("Command")
        .Field<&TutorialActionData_ManagerCommand::Value>("Value")
        .Field<&TutorialActionData_ManagerCommand::WaitUntilComplete>("WaitUntilComplete")
        .Field<&TutorialActionData_ManagerCommand::GoToPositionId>("GoToPositionId");
}

namespace {

/// A special position of the loaded location, with an error line naming the kind when missing.
const engine::GameObject* SpecialPosition(const std::string& id, const char* kind) {
    // A missing service, no current location and an unknown id all end as null with the same error
    // line, so callers need a single check.
    auto* loads = Get::Service<LocationLoadService>();
    auto* location = loads ? loads->CurrentLocationView() : nullptr;
    const engine::GameObject* position = location ? location->GetSpecialPositionTransform(id) : nullptr;
    if (!position) engine::Log::Error("[Tutorial] Position '{}' not found. {} skipped.", id, kind);
    return position;
}

/// A factor from data: a positive finite number, else none (with an error line).
bool IsUsableScale(float scale, const std::string& actionName) {
    // The finite test turns away NaN and infinity, which a plain comparison with 0 would not do
    // for infinity. Factors below 1 pass: 0.5 is accepted and slows things down, while 0 and -1
    // are refused.
    if (std::isfinite(scale) && scale > 0) return true;
    engine::Log::Error("[Tutorial] Time scale {} of {} is not above 0; the speed stays.", scale, actionName);
    return false;
}

}  // namespace

// Gives null both for an unknown id and for a character that is not a pet, each with its own error
// line. The kind is only text for that line and has no effect on the lookup.
PetCharacter* FindTutorialPet(const std::string& id, const char* kind) {
    ICharacter* character = Get::TutorialVars().GetCharacter(id);
    if (!character) {
        engine::Log::Error("[Tutorial] Tutorial character '{}' not found. {} skipped.", id, kind);
        return nullptr;
    }
    auto* pet = dynamic_cast<PetCharacter*>(character);
    if (!pet) engine::Log::Error("[Tutorial] Character '{}' is not guest. {} skipped.", id, kind);
    return pet;
}

// Stops the polling routine, which would otherwise stay scheduled after the action is gone.
TutorialAction_SpawnAnimalService::~TutorialAction_SpawnAnimalService() { RoutineHelper::Stop(_routine); }

void TutorialAction_SpawnAnimalService::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    auto* workers = Get::Service<AnimalServiceCharacterSystem>();
    if (!workers) {
        engine::Log::Error("[Tutorial] Animal service not found. SpawnAnimalService skipped.");
        Complete();
        return;
    }
    // A worker who is already there is reused, so a replayed step does not bring in a second one.
    if (!workers->GetSpawnedAnimalServiceWorker()) workers->SpawnAnimalService(true);
    if (!Data.WaitForNewOffer) {
        Complete();
        return;
    }
    // The routine gets a weak reference rather than the bare pointer, because it is resumed later,
    // when the action may no longer exist.
    _routine = RoutineHelper::Routine(WaitForOffer(engine::Ref<TutorialAction_SpawnAnimalService>(this)));
}

engine::Routine TutorialAction_SpawnAnimalService::WaitForOffer(engine::Ref<TutorialAction_SpawnAnimalService> self) {
    // The service is fetched anew on each poll, so no pointer to it is kept across frames. A
    // service that has gone away ends the wait instead of holding the tutorial forever.
    co_await engine::WaitUntil([] {
        auto* workers = Get::Service<AnimalServiceCharacterSystem>();
        return !workers || workers->IsNewPetSpawnAvailable;
    });
    if (auto* action = self.TryGet()) action->Complete();
}

void TutorialAction_SpawnAnimalService::Release() {
    RoutineHelper::Stop(_routine);
    _routine = {};
}

// Spawns a pet and, when an id is given, stores it so that later steps can address it. The step
// completes at once whether or not a pet appeared; a failed spawn leaves nothing under the id, and
// later commands for it are then skipped with an error.
void TutorialAction_SpawnPet::Execute(engine::Delegate<void()> onComplete) {
    auto* spawning = Get::Service<PetCharactersSpawnSystem>();
    engine::Shared<PetCharacter> pet = spawning ? spawning->SpawnNewPetForTutorial() : engine::Shared<PetCharacter>();
    if (auto* spawned = pet.TryGet()) {
        spawned->AI().InitAction();
        if (!Data.PetTutorialId.empty()) {
            auto& cache = Get::TutorialVars().CachedCharacters;
            auto it = cache.find(Data.PetTutorialId);
            // An id whose entry still refers to a character keeps that character, and the new pet
            // stays unregistered. An entry that is present but empty is overwritten, so an id can
            // be used again after its pet has left.
            if (it != cache.end() && it->second)
                engine::Log::Error("[Tutorial] Cached dictionary already contains guest id {}", Data.PetTutorialId);
            else
                cache[Data.PetTutorialId] = engine::Ref<ICharacter>(static_cast<ICharacter*>(spawned));
        }
    }
    CompleteNow(onComplete);
}

// Issues one order and either completes straight away or, with WaitUntilComplete, returns early
// and leaves the ending to the report or to the pet's destruction. Cases that break out of the
// switch reach the final Complete, so a missing position or an unknown command never blocks the
// tutorial.
void TutorialAction_PetCommand::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    PetCharacter* pet = FindTutorialPet(Data.PetId, "GuestCommand");
    if (!pet) {
        Complete();
        return;
    }
    // Has to be set before Stop is called below, since Stop reaches the pet only through this
    // reference.
    _pet = engine::Ref<PetCharacter>(pet);
    if (Data.Command == PetCommandType::Stop) {
        Stop();
        return;
    }
    const bool wait = Data.WaitUntilComplete;
    // The speed changes only for a waiting command, because the action must still be running to
    // put it back. For example, WaitUntilComplete with ModifyTimeScale and a scale of 2 doubles
    // the time factor until the command ends; without the wait the scale is ignored.
    if (wait && Data.ModifyTimeScale && IsUsableScale(Data.TimeScale, Data.Name)) {
        if (auto* speed = Get::Service<GameSpeedService>()) {
            speed->SetTimeFactor(Data.TimeScale);
            // Set only once the factor was really changed, so that Release does not reset a speed
            // this action never touched.
            _speedRaised = true;
        }
    }
    // The reports hold the action weakly: a report after its end changes nothing.
    auto report = [self = engine::Ref<TutorialAction_PetCommand>(this)](auto&&...) {
        if (auto* action = self.TryGet()) action->OnReported();
    };
    // Subscribed before the order is given, so a pet destroyed on its way still ends the wait.
    // Release removes the same method and object pair.
    if (wait) pet->OnNextDestroy().Add(engine::Bind<&TutorialAction_PetCommand::OnReported>(this));
    switch (Data.Command) {
        case PetCommandType::GoTo: {
            const engine::GameObject* position = SpecialPosition(Data.GoToPositionId, "GuestCommand");
            if (!position) break;
            // The report takes any arguments, so the same lambda serves both this call and
            // TryInteraction.
            pet->GoToPos(position->GetTransform().Position(), report);
            // Returning here skips the Complete at the end. Without the wait, the pet keeps
            // walking while the tutorial moves on.
            if (wait) return;
            break;
        }
        case PetCommandType::GoEat:
        case PetCommandType::GoToilet: {
            const auto kind = Data.Command == PetCommandType::GoEat ? InteractableObjectActionType::Eat
                                                                    : InteractableObjectActionType::Toilet;
            // A refused attempt reports its result too, so the wait ends either way.
            pet->TryInteraction(kind, report);
            if (wait) return;
            break;
        }
        default:
            engine::Log::Error("[Tutorial] Command {} of {} is not known. GuestCommand skipped.",
                               engine::EnumName(Data.Command), Data.Name);
            break;
    }
    Complete();
}

// Halts the pet's actions and then its movement, puts the speed back to 1 and completes. A pet
// that has already gone skips the first part, but the speed is still reset and the step still
// ends.
void TutorialAction_PetCommand::Stop() {
    if (auto* pet = _pet.TryGet()) {
        pet->AI().StopActions();
        pet->StopMovement();
    }
    // The speed a command raised never outlives a stop.
    if (auto* speed = Get::Service<GameSpeedService>()) speed->SetTimeFactor(1.0f);
    // Cleared before Complete, so that Release finds no raised speed left to reset.
    _speedRaised = false;
    Complete();
}

void TutorialAction_PetCommand::CheatExecute() {
    // A step that has already ended must not stop the pet again, as a later step may be commanding
    // it by now.
    if (IsCompleted()) return;
    Stop();
}

// Undoes what Execute set up: the destruction listener, the pet reference and the raised speed.
// The listener has to go before the reference is reset, because the pet is needed to remove it.
void TutorialAction_PetCommand::Release() {
    if (auto* pet = _pet.TryGet())
        pet->OnNextDestroy().Remove(engine::Bind<&TutorialAction_PetCommand::OnReported>(this));
    _pet.Reset();
    if (_speedRaised)
        if (auto* speed = Get::Service<GameSpeedService>()) speed->SetTimeFactor(1.0f);
    _speedRaised = false;
}

// Only subscribes; OnPlace does the work when the pet's current place changes. The step therefore
// lasts until the pet leaves a place or is destroyed.
void TutorialAction_ServiceSpeed::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    PetCharacter* pet = FindTutorialPet(Data.GuestId, "GuestCommand");
    if (!pet) {
        Complete();
        return;
    }
    _pet = engine::Ref<PetCharacter>(pet);
    pet->ViewOrigin().CurrentInteractedObject.AddListener(engine::Bind<&TutorialAction_ServiceSpeed::OnPlace>(this), false);
    pet->OnNextDestroy().Add(engine::Bind<&TutorialAction_ServiceSpeed::OnPetGone>(this));
    // Marks both subscriptions as made, so StopListening knows there is something to take back.
    _listening = true;
}

// Gets the place the pet now uses, or an empty reference when it uses none. Arriving raises the
// service speed and keeps the step running; leaving completes it. With an unusable scale the speed
// stays as it is, but the step still waits for the pet to leave.
void TutorialAction_ServiceSpeed::OnPlace(const engine::Ref<InteractableObjectView>& place) {
    if (IsCompleted()) return;
    if (place) {
        if (auto* speed = Get::Service<GameSpeedService>(); speed && IsUsableScale(Data.TimeScale, Data.Name))
            speed->SetServiceSpeedFactor(Data.TimeScale);
        return;
    }
    Complete();
}

// May be called from both Release and the destructor; the flag is cleared first, so a second call
// does nothing.
void TutorialAction_ServiceSpeed::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (auto* pet = _pet.TryGet()) {
        pet->ViewOrigin().CurrentInteractedObject.RemoveListener(engine::Bind<&TutorialAction_ServiceSpeed::OnPlace>(this));
        pet->OnNextDestroy().Remove(engine::Bind<&TutorialAction_ServiceSpeed::OnPetGone>(this));
    }
}

// Listeners go first, while the pet reference is still set. The service speed returns to 1 even if
// OnPlace never raised it.
void TutorialAction_ServiceSpeed::Release() {
    StopListening();
    _pet.Reset();
    if (auto* speed = Get::Service<GameSpeedService>()) speed->SetServiceSpeedFactor(1.0f);
}

// A character that exists but is not a pet is left alone without an error line, and the step
// completes in every case.
void TutorialAction_ToggleCharacterDecisionAi::Execute(engine::Delegate<void()> onComplete) {
    ICharacter* character = Get::TutorialVars().GetCharacter(Data.CharacterTutorialId);
    if (!character)
        engine::Log::Error("[Tutorial] Tutorial character '{}' not found. ToggleCharacterDecisionAi skipped.",
                           Data.CharacterTutorialId);
    else if (auto* pet = dynamic_cast<PetCharacter*>(character))
        pet->ToggleDecisionAI(Data.DecisionAiActive);
    CompleteNow(onComplete);
}

// Toggles and the teleport take effect at once and fall through to Complete; only GoGreet can keep
// the step open, and then its arrival report ends it.
void TutorialAction_ManagerCommand::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    auto* managers = Get::Service<ManagerCharacterSystem>();
    ManagerCharacter* manager = managers ? managers->GetManagerCharacter() : nullptr;
    if (!manager) {
        engine::Log::Error("[Tutorial] Manager character not found. ManagerCommand skipped.");
        Complete();
        return;
    }
    switch (Data.Command) {
        case ManagerCommandType::ToggleAi:
            manager->ToggleAi(Data.Value);
            break;
        case ManagerCommandType::ToggleGreetAnimation:
            manager->ToggleGreeting(Data.Value);
            break;
        case ManagerCommandType::GoGreet: {
            const engine::GameObject* position = SpecialPosition(Data.GoToPositionId, "ManagerCommand");
            if (!position) break;
            manager->GoToPos(position->GetTransform().Position(),
                             [self = engine::Ref<TutorialAction_ManagerCommand>(this)](bool) {
                                 if (auto* action = self.TryGet()) action->OnReported();
                             });
            if (Data.WaitUntilComplete) return;
            break;
        }
        case ManagerCommandType::TeleportTo:
            if (const engine::GameObject* position = SpecialPosition(Data.GoToPositionId, "ManagerCommand"))
                manager->Movement().TeleportWithoutInvoke(position->GetTransform().Position());
            break;
        default:
            engine::Log::Error("[Tutorial] Command {} of {} is not known. ManagerCommand skipped.",
                               engine::EnumName(Data.Command), Data.Name);
            break;
    }
    Complete();
}

}  // namespace Tessarn
