/*
 * Declares the character steps of the tutorial as pairs: a data struct with the settings and an
 * action class that takes that struct as its template argument and reads it through Data. Actions
 * that may stay open derive from TutorialWaitingAction and clean up in Release where they hold
 * something; those that finish within Execute derive from TutorialAction.
 */
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/progression/tutorial/actions/TutorialActionSupport.h"

namespace Tessarn {

// Forward declarations are enough here, as the header uses these types only through pointers and
// references; the source file includes the full definitions it works with.
class PetCharacter;
class InteractableObjectView;

// The values are written out, so a new command can be added without shifting the others. Undefined
// has no case in either switch: it is logged as unknown and the step completes.
ENGINE_ENUM(PetCommandType, std::int32_t, Undefined = 0, GoTo = 1, Stop = 2, GoEat = 3, GoToilet = 4)
ENGINE_ENUM(ManagerCommandType, std::int32_t, Undefined = 0, ToggleAi = 1, ToggleGreetAnimation = 2, GoGreet = 3,
            TeleportTo = 4)

struct TutorialActionData_SpawnAnimalService : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_SpawnAnimalService, TutorialActionData)
public:
    // When false, the step ends as soon as the worker has been requested.
    bool WaitForNewOffer = true;
    static void Describe(engine::ClassBuilder<TutorialActionData_SpawnAnimalService>& c);
};

struct TutorialActionData_SpawnPet : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_SpawnPet, TutorialActionData)
public:
    // Id under which later steps find the pet; when empty, the pet is spawned but not stored.
    std::string PetTutorialId;
    static void Describe(engine::ClassBuilder<TutorialActionData_SpawnPet>& c);
};

struct TutorialActionData_PetCommand : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_PetCommand, TutorialActionData)
public:
    std::string PetId;
    PetCommandType Command = PetCommandType::Undefined;
    bool WaitUntilComplete = false;
    // Read only by GoTo.
    std::string GoToPositionId;
    // Takes effect only together with WaitUntilComplete, and not for Stop.
    bool ModifyTimeScale = false;
    // Has to be finite and above 0, otherwise the speed is left unchanged.
    float TimeScale = 2.0f;
    static void Describe(engine::ClassBuilder<TutorialActionData_PetCommand>& c);
};

struct TutorialActionData_ServiceSpeed : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ServiceSpeed, TutorialActionData)
public:
    std::string GuestId;
    float TimeScale = 2.0f;
    static void Describe(engine::ClassBuilder<TutorialActionData_ServiceSpeed>& c);
};

struct TutorialActionData_ToggleCharacterDecisionAi : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ToggleCharacterDecisionAi, TutorialActionData)
public:
    std::string CharacterTutorialId;
    bool DecisionAiActive = false;
    static void Describe(engine::ClassBuilder<TutorialActionData_ToggleCharacterDecisionAi>& c);
};

struct TutorialActionData_ManagerCommand : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ManagerCommand, TutorialActionData)
public:
    ManagerCommandType Command = ManagerCommandType::Undefined;
    // The on or off state for the two toggle commands; the others ignore it.
    bool Value = false;
    // Matters only for GoGreet, as the other commands finish immediately.
    bool WaitUntilComplete = false;
    // Read by GoGreet and TeleportTo; an unknown id skips the command.
    std::string GoToPositionId;
    static void Describe(engine::ClassBuilder<TutorialActionData_ManagerCommand>& c);
};

/// Brings the animal-service worker in and, when asked, waits until he offers a pet.
class TutorialAction_SpawnAnimalService : public TutorialWaitingAction<TutorialActionData_SpawnAnimalService> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    ~TutorialAction_SpawnAnimalService() override;
    void Execute(engine::Delegate<void()> onComplete) override;
    void CheatExecute() override { Complete(); }

private:
    void Release() override;
    static engine::Routine WaitForOffer(engine::Ref<TutorialAction_SpawnAnimalService> self);
    // Handle of the polling routine, kept so that Release and the destructor can stop it.
    engine::RoutineHandle _routine;
};

class TutorialAction_SpawnPet : public TutorialAction<TutorialActionData_SpawnPet> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

/// Commands a cached tutorial pet; the pet is held weakly, so one that left ends the command.
class TutorialAction_PetCommand : public TutorialWaitingAction<TutorialActionData_PetCommand> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    void Execute(engine::Delegate<void()> onComplete) override;
    /// As Stop.
    void CheatExecute() override;

private:
    void Release() override;
    void OnReported() { Complete(); }
    void Stop();

    engine::Ref<PetCharacter> _pet;
    // True while this action has a raised time factor to put back.
    bool _speedRaised = false;
};

/// Raises the service speed while a cached pet uses a place.
class TutorialAction_ServiceSpeed : public TutorialWaitingAction<TutorialActionData_ServiceSpeed> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    // The listeners are bound to this object's address, so they have to be removed before it goes
    // away.
    ~TutorialAction_ServiceSpeed() override { StopListening(); }
    void Execute(engine::Delegate<void()> onComplete) override;
    // An empty place is the same signal as the pet leaving, so the cheat ends the step by the
    // normal path.
    void CheatExecute() override { OnPlace({}); }

private:
    void Release() override;
    void OnPlace(const engine::Ref<InteractableObjectView>& place);
    /// A pet that left while served ends the wait as its leaving the place would.
    void OnPetGone() { Complete(); }
    void StopListening();

    engine::Ref<PetCharacter> _pet;
    bool _listening = false;
};

class TutorialAction_ToggleCharacterDecisionAi : public TutorialAction<TutorialActionData_ToggleCharacterDecisionAi> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

class TutorialAction_ManagerCommand : public TutorialWaitingAction<TutorialActionData_ManagerCommand> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    void Execute(engine::Delegate<void()> onComplete) override;
    // Ends the step without giving the manager a new order, so a walk already begun is not halted
    // here.
    void CheatExecute() override { Complete(); }

private:
    void OnReported() { Complete(); }
};

/// The cached pet of a tutorial id, with the error line of the asking kind when there is none.
PetCharacter* FindTutorialPet(const std::string& id, const char* kind);

}  // namespace Tessarn
