/*
 * Runs the two steps that ask the player to tap something in the world: to select a given
 * building, or to open the pet check-in window. Execute stores the callback, places a pointer,
 * opens the way for one target through a building permission or an input unlock, and waits. The
 * selection or the window's show event then calls Complete, while CheatExecute publishes the
 * matching event itself and completes regardless. Release takes back the permission or unlock, the
 * listener and the pointer.
 */
#include "game/progression/tutorial/actions/TutorialWorldAskActions.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/arrivals/AnimalServiceCharacter.h"
#include "game/characters/arrivals/AnimalServiceCharacterSystem.h"
#include "game/characters/arrivals/AnimalServiceCharacterView.h"
#include "game/characters/arrivals/ArrivalEvents.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/input/InputService.h"
#include "game/presentation/views/AbstractBaseView.h"
#include "game/presentation/views/TemplatePath.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingEvents.h"
#include "game/world/buildings/BuildingSelectionService.h"
#include "game/world/buildings/views/BuildingView.h"
#include "game/world/locations/LocationLoadService.h"
#include "game/world/locations/LocationView.h"

namespace Tessarn {

using PopupSystem::PopupType;

void TutorialActionData_AskSelectBuilding::Describe(engine::ClassBuilder<TutorialActionData_AskSelectBuilding>& c) {
    c.Field<&TutorialActionData_AskSelectBuilding::BuildingId>("BuildingId")
        .Field<&TutorialActionData_AskSelectBuilding::CustomSignPosId>("CustomSignPosId");
}

namespace {

LocationView* CurrentLocationView() {
    auto* loads = Get::Service<LocationLoadService>();
    return loads ? loads->CurrentLocationView() : nullptr;
}

}  // namespace

void TutorialWorldPointer::PlaceAt(const engine::GameObject& target) {
    // The view is made on the first call and reused after that, so a later PlaceAt only moves it.
    if (!_view) {
        // A broken pointer template costs the pointer, not the step.
        try {
            _view = ViewGenerator::GetOrCreateItemView<AbstractBaseView>(TemplatePath::WorldUI_TutorialPointer3d, true);
        } catch (const std::exception& e) {
            engine::Log::Error("[Tutorial] No world pointer: {}", e.what());
        }
    }
    // After a failed creation the reference is still empty, and the step goes on without a
    // pointer.
    if (auto* view = _view.TryGet()) view->SetPosition(target.GetTransform().Position());
}

void TutorialWorldPointer::Release() {
    if (auto* view = _view.TryGet()) ViewGenerator::ReleaseItemView(*view);
    // Leaves the pointer ready for another PlaceAt, which then obtains a new view. With no view
    // held, the whole call has no effect.
    _view.Reset();
}

bool TutorialWorldPointer::IsShown() const { return _view.IsAlive(); }

void TutorialAction_AskSelectBuilding::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    engine::Ref<BuildingView> view;
    // An unknown id and a view that has since gone are treated alike: the step is skipped, not
    // left waiting.
    if (!Get::ViewVars().BuildingViews.TryGetValue(Data.BuildingId, view) || !view) {
        engine::Log::Error("[Tutorial] Building '{}' not found. AskSelectBuilding skipped", Data.BuildingId);
        Complete();
        return;
    }
    // Kept for CheatExecute, which needs the view to publish a selection.
    _building = view;
    const engine::GameObject* target = &view->Owner();
    if (!Data.CustomSignPosId.empty()) {
        auto* location = CurrentLocationView();
        // A custom position replaces the building as the pointer's target. If it cannot be found,
        // the target is null and no pointer is placed, but the selection is still asked for.
        target = location ? location->GetSpecialPositionTransform(Data.CustomSignPosId) : nullptr;
    }
    if (target) _pointer.PlaceAt(*target);
    auto* selection = Get::Service<BuildingSelectionService>();
    if (!selection) {
        engine::Log::Error("[Tutorial] No building selection. AskSelectBuilding skipped");
        Complete();
        return;
    }
    selection->SetPermittedBuilding(Data.BuildingId);
    // The callback holds a reference, not a bare this, because the selection may come after the
    // action is gone; TryGet then gives null and nothing happens.
    selection->AddOnNextSelection([self = engine::Ref<TutorialAction_AskSelectBuilding>(this)] {
        if (auto* action = self.TryGet()) action->OnSelection();
    });
}

void TutorialAction_AskSelectBuilding::OnSelection() {
    // Reset before Complete, so that a permission set by whatever runs on completion is not
    // overwritten here.
    if (auto* selection = Get::Service<BuildingSelectionService>()) selection->SetPermittedBuilding("");
    Complete();
}

void TutorialAction_AskSelectBuilding::CheatExecute() {
    if (IsCompleted()) return;
    // With the view gone there is nothing to select, so the step just ends.
    if (!_building) {
        Complete();
        return;
    }
    EventBuses::Current().View.Publish(EventBuildingViewSelection{.View = _building, .ForceCamera = true});
    // A selection the service refused (a building of no menu) still ends the wait.
    Complete();
}

void TutorialAction_AskSelectBuilding::Release() {
    // The permission outlives an action that ends another way than by a selection only when the
    // data asks for the same building again.
    if (auto* selection = Get::Service<BuildingSelectionService>();
        selection && selection->PermittedBuildingId() == Data.BuildingId)
        selection->SetPermittedBuilding("");
    _pointer.Release();
}

void TutorialAction_AskClickAnimalService::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    auto* workers = Get::Service<AnimalServiceCharacterSystem>();
    AnimalServiceCharacter* worker = workers ? workers->GetSpawnedAnimalServiceWorker() : nullptr;
    AnimalServiceCharacterView* view = worker ? worker->CurrentView.TryGet() : nullptr;
    if (view) _clickable = view->Owner().GetComponentInChildren<NewPetOfferOnClick>(true);
    // Unlocks input for this one object; Release locks the same object again.
    if (auto* clickable = _clickable.TryGet(); clickable && Get::Service<InputService>())
        Get::Service<InputService>()->UnlockInputFor(*clickable);
    // A missing worker does not end the step. The listener is still added below, so the window
    // being shown by another route completes it.
    if (!worker) engine::Log::Error("[Tutorial] No animal service worker offers a pet. AskClickAnimalService waits");
    auto* location = CurrentLocationView();
    // The pointer goes to a fixed point of the location, not to the worker, so it can appear even
    // when no worker was found.
    if (auto* point = location ? location->AnimalServiceCharacterTargetPoint.TryGet() : nullptr) _pointer.PlaceAt(*point);

    auto* popups = TutorialPopups();
    if (!popups) {
        Complete();
        return;
    }
    popups->GetPopupByType(PopupType::PetCheckInWindow)
        .OnShowPopup()
        .Add(engine::Bind<&TutorialAction_AskClickAnimalService::OnWindowShown>(this));
    // Set before the check below, because completing there must find the flag up for the listener
    // to be removed.
    _listening = true;
    // A window that is already open may not raise its show event again, so it counts as the answer
    // right away.
    if (popups->IsPopupShowed(PopupType::PetCheckInWindow)) Complete();
}

void TutorialAction_AskClickAnimalService::OnWindowShown(PopupType) { Complete(); }

void TutorialAction_AskClickAnimalService::CheatExecute() {
    if (IsCompleted()) return;
    EventBuses::Current().View.Publish(EventRequestShowNewPetOffer{});
    // Ends the step even if the request opened no window. If one did open, OnWindowShown may have
    // completed it already.
    Complete();
}

void TutorialAction_AskClickAnimalService::StopListening() {
    if (!_listening) return;
    _listening = false;
    // Uses FindMade, not the GetPopupByType of Execute, and checks the result: if the window no
    // longer exists, there is no listener to take off.
    if (auto* popups = TutorialPopups(); popups && popups->FindMade(PopupType::PetCheckInWindow))
        popups->FindMade(PopupType::PetCheckInWindow)
            ->OnShowPopup()
            .Remove(engine::Bind<&TutorialAction_AskClickAnimalService::OnWindowShown>(this));
}

void TutorialAction_AskClickAnimalService::Release() {
    StopListening();
    _pointer.Release();
    // Empty when Execute found no worker view or click component, and then nothing is locked.
    if (auto* clickable = _clickable.TryGet(); clickable && Get::Service<InputService>())
        Get::Service<InputService>()->LockInputFor(*clickable);
    // Forgotten after locking, so a second Release does not lock the object again.
    _clickable.Reset();
}

}  // namespace Tessarn
