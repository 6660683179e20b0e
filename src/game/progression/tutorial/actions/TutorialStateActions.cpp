/*
 * Carries out the tutorial steps that change other systems: input, game time, camera, HUD,
 * building signs, saving, passive spending and pet spawning. Run looks its target up at the moment
 * the step executes and applies the switches in Data; if the target is absent it changes nothing
 * there, and the step still completes. Blocks on input, time, HUD panels and signs are placed and
 * lifted under the same TutorialHolder(), so one action can block and a later one unblock. Only
 * the camera step can leave work pending, a delayed follow that its destructor stops.
 */
#include "game/progression/tutorial/actions/TutorialStateActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/framework/ICharacter.h"
#include "game/characters/pets/PetCharactersSpawnSystem.h"
#include "game/economy/income/PassiveSpendingSystem.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/presentation/camera/GameCamera.h"
#include "game/presentation/camera/GameCameraTarget.h"
#include "game/presentation/hud/IngameHud.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/views/IView.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialCommonVars.h"
#include "game/world/buildings/BuildingsSystem.h"
#include "game/world/buildings/ServiceBuilding.h"
#include "game/world/buildings/views/ServiceBuildingSignsService.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

void TutorialActionData_ToggleInput::Describe(engine::ClassBuilder<TutorialActionData_ToggleInput>& c) {
    c.Field<&TutorialActionData_ToggleInput::InputActive>("InputActive");
}

void TutorialActionData_ModifyTime::Describe(engine::ClassBuilder<TutorialActionData_ModifyTime>& c) {
    c.Field<&TutorialActionData_ModifyTime::ToggleTimeRunning>("ToggleTimeRunning")
        .Field<&TutorialActionData_ModifyTime::TimeRuns>("TimeRuns")
        .Field<&TutorialActionData_ModifyTime::SetTime>("SetTime")
        .Field<&TutorialActionData_ModifyTime::Time>("Time")
        .Field<&TutorialActionData_ModifyTime::SetTimeForWorkingHoursIfNotInBounds>("SetTimeForWorkingHoursIfNotInBounds")
        .Field<&TutorialActionData_ModifyTime::BuildingType>("BuildingType");
}

void TutorialActionData_ModifyCamera::Describe(engine::ClassBuilder<TutorialActionData_ModifyCamera>& c) {
    c.Field<&TutorialActionData_ModifyCamera::SwitchToDefaultState>("SwitchToDefaultState")
        .Field<&TutorialActionData_ModifyCamera::ReturnToPrevPos>("ReturnToPrevPos")
        .Field<&TutorialActionData_ModifyCamera::SwitchToTargetState>("SwitchToTargetState")
        .Field<&TutorialActionData_ModifyCamera::TargetId>("TargetId")
        .Field<&TutorialActionData_ModifyCamera::SwitchToFollowState>("SwitchToFollowState")
        .Field<&TutorialActionData_ModifyCamera::TargetCharacterId>("TargetCharacterId")
        .Field<&TutorialActionData_ModifyCamera::FollowDelay>("FollowDelay");
}

void TutorialActionData_ModifyHud::Describe(engine::ClassBuilder<TutorialActionData_ModifyHud>& c) {
    c.Field<&TutorialActionData_ModifyHud::ModifySecondaryPanels>("ModifySecondaryPanels")
        .Field<&TutorialActionData_ModifyHud::SecondaryPanelsBlocked>("SecondaryPanelsBlocked")
        .Field<&TutorialActionData_ModifyHud::ModifyPart>("ModifyPart")
        .Field<&TutorialActionData_ModifyHud::ActiveHudContent>("ActiveHudContent");
}

void TutorialActionData_ModifyBuildingSigns::Describe(engine::ClassBuilder<TutorialActionData_ModifyBuildingSigns>& c) {
    c.Field<&TutorialActionData_ModifyBuildingSigns::ServiceBuildingSingsBlocked>("ServiceBuildingSingsBlocked");
}

void TutorialActionData_ToggleSaving::Describe(engine::ClassBuilder<TutorialActionData_ToggleSaving>& c) {
    c.Field<&TutorialActionData_ToggleSaving::SavingDisabled>("SavingDisabled");
}

void TutorialActionData_TogglePassiveSpending::Describe(engine::ClassBuilder<TutorialActionData_TogglePassiveSpending>& c) {
    c.Field<&TutorialActionData_TogglePassiveSpending::IsPassiveSpendingDisabled>("IsPassiveSpendingDisabled");
}

void TutorialActionData_BlockPetAutoSpawn::Describe(engine::ClassBuilder<TutorialActionData_BlockPetAutoSpawn>& c) {
    c.Field<&TutorialActionData_BlockPetAutoSpawn::SpawnBlocked>("SpawnBlocked");
}

void TutorialAction_ToggleInput::Run() {
    auto* input = Get::Service<InputService>();
    if (!input) return;
    if (Data.InputActive)
        input->UnlockInput(TutorialHolder());
    else
        input->LockInput(TutorialHolder());
}

void TutorialAction_ModifyTime::Run() {
    auto* clock = Get::Service<GameTimeService>();
    if (!clock) return;
    // TimeRuns is read only under this switch. Without it the clock keeps its running state, so a
    // step can set the time and leave a paused clock paused.
    if (Data.ToggleTimeRunning) {
        if (Data.TimeRuns)
            clock->UnblockTime(TutorialHolder());
        else
            clock->BlockTime(TutorialHolder());
    }
    // Comes before the working-hours test, so that test judges the clock after this change. With
    // Time at 03:00 and a building whose interval starts at 08:00 and does not contain 03:00, the
    // clock is set twice and ends at 08:00.
    if (Data.SetTime) clock->SetTime(Data.Time);
    if (!Data.SetTimeForWorkingHoursIfNotInBounds) return;
    auto* buildings = Get::Service<BuildingsSystem>();
    if (!buildings) return;
    for (const auto& building : buildings->GetBuildingsOfType<ServiceBuilding>()) {
        // The hours are read through ViewOrigin, so a building without one is passed over just
        // like an empty entry or another type.
        if (!building || building->ServiceType != Data.BuildingType || !building->ViewOrigin) continue;
        const GameDayTimeInterval& hours = building->ViewOrigin->WorkingHours;
        // A time already inside the interval is kept; otherwise the clock is set to the interval's
        // Time1.
        if (!hours.IsInInterval(clock->GameTime())) clock->SetTime(hours.Time1);
        // The first building that passes the filter decides. Later ones of the same type are not
        // looked at, even if their hours differ, and with no match the clock stays as it is.
        return;
    }
}

// The delayed routine is bound to this object, so it has to be stopped before the object goes
// away, or Follow would run on a dead action.
TutorialAction_ModifyCamera::~TutorialAction_ModifyCamera() {
    RoutineHelper::Stop(_delayedFollow);
    EndLifetime();
}

// The switches are tested in a fixed order and the first one set wins: default state, then target,
// then follow. With both SwitchToDefaultState and SwitchToFollowState set, the follow is ignored.
// With none set the step only logs an error.
void TutorialAction_ModifyCamera::Run() {
    auto* camera = GameCamera::Instance();
    if (Data.SwitchToDefaultState) {
        if (camera) camera->SwitchToDefaultState(Data.ReturnToPrevPos);
        return;
    }
    if (Data.SwitchToTargetState) {
        auto* loads = Get::Service<LocationLoadService>();
        auto* location = loads ? loads->CurrentLocationView() : nullptr;
        // A missing service, no current location and an unknown id all end as a null target, and
        // so give the same error below.
        GameCameraTarget* target = location ? location->GetCameraTarget(Data.TargetId) : nullptr;
        if (!target)
            engine::Log::Error("[Tutorial] Cam target == null (id '{}')", Data.TargetId);
        else if (camera)
            camera->SwitchToViewTarget(*target, false);
        return;
    }
    if (Data.SwitchToFollowState) {
        // Checked before any delay, so a wrong id is reported at once. The character itself is not
        // kept, because Follow looks it up again.
        if (!Get::TutorialVars().GetCharacter(Data.TargetCharacterId)) {
            engine::Log::Error("[Tutorial] Character '{}' not found. CameraFollow skipped", Data.TargetCharacterId);
            return;
        }
        // Only a finite delay above zero is scheduled. A FollowDelay of 1.5 starts a routine,
        // while 0, -1, NaN and infinity follow at once. Run returns right after scheduling, so the
        // step completes before the camera moves.
        if (std::isfinite(Data.FollowDelay) && Data.FollowDelay > 0)
            _delayedFollow = RoutineHelper::After(Data.FollowDelay, engine::Bind<&TutorialAction_ModifyCamera::Follow>(this));
        else
            Follow();
        return;
    }
    engine::Log::Error("[Tutorial] No camera switch set. ModifyCamera {} skipped", Data.Name);
}

void TutorialAction_ModifyCamera::Follow() {
    // Looked up again: a pet that left during the delay is not followed.
    ICharacter* character = Get::TutorialVars().GetCharacter(Data.TargetCharacterId);
    // Fetched anew rather than handed over from Run, since the delay may have passed in between. A
    // missing camera or character ends the follow without a log.
    auto* camera = GameCamera::Instance();
    if (!character || !camera) return;
    engine::Ref<IView> view;
    // The camera follows the scene object of the character's view, not the character. If no view
    // is registered under its id, or that view is gone, the camera stays as it was.
    if (Get::ViewVars().CharacterViews.TryGetValue(character->Id(), view))
        if (auto* shown = view.TryGet()) camera->SwitchToFollow(shown->SceneObject());
}

void TutorialAction_ModifyHud::Run() {
    auto* popups = TutorialPopups();
    auto* hud = popups ? popups->GetPopupByType<PopupSystem::IngameHud>(PopupSystem::PopupType::IngameHud) : nullptr;
    // Reached both when there is no popup manager and when the manager has no HUD.
    if (!hud) {
        engine::Log::Error("[Tutorial] HUD not found. ModifyHud skipped.");
        return;
    }
    // This part and ModifyPart are independent, so one step can do both, or neither.
    if (Data.ModifySecondaryPanels) {
        if (Data.SecondaryPanelsBlocked)
            hud->BlockSecondaryPanels(TutorialHolder());
        else
            hud->UnblockSecondaryPanels(TutorialHolder());
        // The blocker follows the same flag as the panels: blocking them turns it on, unblocking
        // turns it off.
        hud->EnableTutorialBlocker(Data.SecondaryPanelsBlocked);
    }
    // The flags are passed on as they are, zero included, so a zero reaches the HUD when
    // ModifyPart is set.
    if (Data.ModifyPart) hud->EnableTutorialContent(Data.ActiveHudContent);
}

void TutorialAction_ModifyBuildingSigns::Run() {
    auto* signs = Get::Service<ServiceBuildingSignsService>();
    if (!signs) return;
    if (Data.ServiceBuildingSingsBlocked)
        signs->BlockSignsDisplay(TutorialHolder());
    else
        signs->UnblockSignsDisplay(TutorialHolder());
}

void TutorialAction_ToggleSaving::Run() {
    // The sense is inverted here: the data says disabled while the service takes enabled, so
    // SavingDisabled = true passes false.
    if (auto* storage = Get::Service<ProgressStorageService>()) storage->ToggleSaving(!Data.SavingDisabled);
}

void TutorialAction_TogglePassiveSpending::Run() {
    if (auto* spending = Get::Service<PassiveSpendingSystem>())
        spending->IsPassiveSpendingDisabled = Data.IsPassiveSpendingDisabled;
}

void TutorialAction_BlockPetAutoSpawn::Run() {
    if (auto* spawning = Get::Service<PetCharactersSpawnSystem>()) spawning->BlockAutoSpawn(Data.SpawnBlocked);
}

}  // namespace Tessarn
