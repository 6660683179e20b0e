/*
 * Declares the tutorial steps that change game state and finish at once, each as a data struct
 * paired with an action class. The struct holds the settings and names them to the engine in
 * Describe; the action reads them through Data. TutorialInstantAction supplies Execute, which
 * calls the subclass's Run and then reports completion, so a new kind needs only a data struct and
 * a Run. In the time, camera and HUD data, switch fields decide whether the value fields beside
 * them are read at all, and with every switch off nothing is changed.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/routine/Routine.h"
#include "game/framework/time/GameDayTime.h"
#include "game/presentation/hud/TutorHudContentType.h"
#include "game/progression/tutorial/actions/TutorialActionSupport.h"
#include "game/world/buildings/BuildingTypes.h"

namespace Tessarn {

struct TutorialActionData_ToggleInput : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ToggleInput, TutorialActionData)
public:
    // False locks input, so a step left at its defaults takes the lock.
    bool InputActive = false;
    static void Describe(engine::ClassBuilder<TutorialActionData_ToggleInput>& c);
};

struct TutorialActionData_ModifyTime : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ModifyTime, TutorialActionData)
public:
    // Gate for TimeRuns, which has no effect while this is false.
    bool ToggleTimeRunning = false;
    bool TimeRuns = false;
    // Gate for Time.
    bool SetTime = false;
    GameDayTime Time;
    // Gate for BuildingType, and applied after SetTime. It moves the clock only when the time lies
    // outside the hours of the first matching building.
    bool SetTimeForWorkingHoursIfNotInBounds = false;
    Tessarn::BuildingType BuildingType = BuildingType::Reception;
    static void Describe(engine::ClassBuilder<TutorialActionData_ModifyTime>& c);
};

struct TutorialActionData_ModifyCamera : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ModifyCamera, TutorialActionData)
public:
    bool SwitchToDefaultState = false;
    // Read only together with SwitchToDefaultState.
    bool ReturnToPrevPos = false;
    bool SwitchToTargetState = false;
    // Looked up in the current location when the step runs, so the id must belong to the location
    // shown at that moment.
    std::string TargetId;
    bool SwitchToFollowState = false;
    // Key of a character in the tutorial variables, which must be registered there before the step
    // runs.
    std::string TargetCharacterId;
    // Seconds before the follow starts. Zero, negative and non-finite values mean no delay.
    float FollowDelay = 0.0f;
    static void Describe(engine::ClassBuilder<TutorialActionData_ModifyCamera>& c);
};

struct TutorialActionData_ModifyHud : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ModifyHud, TutorialActionData)
public:
    // Gate for SecondaryPanelsBlocked. While it is false, both the panels and the tutorial blocker
    // are left alone.
    bool ModifySecondaryPanels = false;
    bool SecondaryPanelsBlocked = false;
    bool ModifyPart = false;
    /// `TutorHudContentType` flags.
    std::int32_t ActiveHudContent = 0;
    static void Describe(engine::ClassBuilder<TutorialActionData_ModifyHud>& c);
};

struct TutorialActionData_ModifyBuildingSigns : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ModifyBuildingSigns, TutorialActionData)
public:
    bool ServiceBuildingSingsBlocked = false;
    static void Describe(engine::ClassBuilder<TutorialActionData_ModifyBuildingSigns>& c);
};

struct TutorialActionData_ToggleSaving : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ToggleSaving, TutorialActionData)
public:
    // There is no gate here: a step left at its defaults switches saving on.
    bool SavingDisabled = false;
    static void Describe(engine::ClassBuilder<TutorialActionData_ToggleSaving>& c);
};

struct TutorialActionData_TogglePassiveSpending : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_TogglePassiveSpending, TutorialActionData)
public:
    bool IsPassiveSpendingDisabled = false;
    static void Describe(engine::ClassBuilder<TutorialActionData_TogglePassiveSpending>& c);
};

struct TutorialActionData_BlockPetAutoSpawn : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_BlockPetAutoSpawn, TutorialActionData)
public:
    bool SpawnBlocked = false;
    static void Describe(engine::ClassBuilder<TutorialActionData_BlockPetAutoSpawn>& c);
};

/// The kinds below complete inside Execute.
template <class T>
class TutorialInstantAction : public TutorialAction<T> {
public:
    using TutorialAction<T>::TutorialAction;
    // Run finishes before completion is reported, so whatever follows sees the changed state. A
    // Run that returns early still completes, so a missing service cannot stall the tutorial.
    void Execute(engine::Delegate<void()> onComplete) override {
        Run();
        CompleteNow(onComplete);
    }

protected:
    // Returns nothing, so a failure can only be logged and does not hold back completion.
    virtual void Run() = 0;
};

class TutorialAction_ToggleInput : public TutorialInstantAction<TutorialActionData_ToggleInput> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

class TutorialAction_ModifyTime : public TutorialInstantAction<TutorialActionData_ModifyTime> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

/// Moves the camera; a delayed follow outlives the action's completion but not the action.
class TutorialAction_ModifyCamera : public TutorialInstantAction<TutorialActionData_ModifyCamera>,
                                    public engine::Lifetime {
public:
    using TutorialInstantAction::TutorialInstantAction;
    ~TutorialAction_ModifyCamera() override;

private:
    void Run() override;
    // Called straight from Run or later by the routine, so it relies on nothing but Data and fresh
    // lookups.
    void Follow();
    // Set only when a follow was scheduled, and kept so that the destructor can stop it.
    engine::RoutineHandle _delayedFollow;
};

class TutorialAction_ModifyHud : public TutorialInstantAction<TutorialActionData_ModifyHud> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

class TutorialAction_ModifyBuildingSigns : public TutorialInstantAction<TutorialActionData_ModifyBuildingSigns> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

class TutorialAction_ToggleSaving : public TutorialInstantAction<TutorialActionData_ToggleSaving> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

class TutorialAction_TogglePassiveSpending : public TutorialInstantAction<TutorialActionData_TogglePassiveSpending> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

class TutorialAction_BlockPetAutoSpawn : public TutorialInstantAction<TutorialActionData_BlockPetAutoSpawn> {
    using TutorialInstantAction::TutorialInstantAction;
    void Run() override;
};

}  // namespace Tessarn
