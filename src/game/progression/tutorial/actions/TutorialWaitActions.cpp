/*
 * Runs the tutorial steps that wait for a dialogue line, a window opening or closing, or a delay,
 * plus one that closes windows and finishes immediately. A waiting step first hands its callback
 * to Remember, then calls Complete from a window event, a continue or a routine, or at once when
 * there is nothing to wait on. Release and the destructors drop the listener or routine, because
 * those are bound to the action itself.
 */
#include "game/progression/tutorial/actions/TutorialWaitActions.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/tutorial/TutorialDialogueWindow.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace Tessarn {

using PopupSystem::PopupType;

void TutorialActionData_WaitPopup::Describe(engine::ClassBuilder<TutorialActionData_WaitPopup>& c) {
    c.Field<&TutorialActionData_WaitPopup::PopupType>("PopupType");
}

void TutorialActionData_WaitShowPopup::Describe(engine::ClassBuilder<TutorialActionData_WaitShowPopup>& c) {
    c.Field<&TutorialActionData_WaitShowPopup::PopupType>("PopupType");
}

void TutorialActionData_Delay::Describe(engine::ClassBuilder<TutorialActionData_Delay>& c) {
    c.Field<&TutorialActionData_Delay::Seconds>("Seconds");
}

namespace {

// Looked up on each call instead of kept, so no pointer to the window is held between Execute and
// CheatExecute.
PopupSystem::TutorialDialogueWindow* DialogueWindow() {
    auto* popups = TutorialPopups();
    return popups ? popups->GetPopupByType<PopupSystem::TutorialDialogueWindow>(PopupType::TutorialWindow) : nullptr;
}

}  // namespace

void TutorialAction_ShowDialogue::Execute(engine::Delegate<void()> onComplete) {
    // Must come before every exit below, since the early ones complete through the stored callback
    // too.
    Remember(std::move(onComplete));
    auto* popups = TutorialPopups();
    if (!popups) {
        engine::Log::Error("[Tutorial] No windows. ShowDialogue {} skipped.", Data.Name);
        Complete();
        return;
    }
    popups->ShowPopup(PopupType::TutorialWindow);
    auto* window = DialogueWindow();
    if (!window) {
        Complete();
        return;
    }
    PopupSystem::TutorialDialogueWindowArgs args{.DialogueData = Data};
    // If the tutorial system is missing, the pointer data is still filled in, with an empty
    // element.
    if (Data.HasPointer) {
        auto* tutorial = Get::Service<TutorialSystem>();
        args.PointerData = TutorialPointerData{
            .TutorElement = engine::Ref<TutorialElement>(tutorial ? tutorial->GetTutorialElement(Data.TutorialElementType)
                                                                  : nullptr),
            .PointerFlippedHoriz = Data.PointerFlippedHorizontally,
            .PointerFlippedVert = Data.PointerFlippedVertically,
            .ShowTapCircle = Data.ShowTapCircle};
    }
    window->Set(args);
    window->AddNextContinue(engine::Bind<&TutorialAction_ShowDialogue::OnContinue>(this));
}

void TutorialAction_ShowDialogue::CheatExecute() {
    if (IsCompleted()) return;
    if (auto* window = DialogueWindow(); window && window->IsShowed()) window->Continue();
    // Continue may already have ended the step through OnContinue, so this relies on Complete
    // accepting a second call. It is needed when the window is missing or hidden.
    Complete();
}

template <class T, bool OnShow>
void TutorialWindowWaitAction<T, OnShow>::Execute(engine::Delegate<void()> onComplete) {
    this->Remember(std::move(onComplete));
    auto* window = FindTutorialWindow(this->Data.PopupType, OnShow ? "WaitShowPopup" : "WaitPopup");
    if (!window) {
        this->Complete();
        return;
    }
    // A window already open has had its show event, so waiting for another could hang. The close
    // wait has no such shortcut: a window that is not open is waited on until its next close.
    if (OnShow && window->IsShowed()) {
        this->Complete();
        return;
    }
    auto& event = OnShow ? window->OnShowPopup() : window->OnClosePopup();
    event.Add(engine::Bind<&TutorialWindowWaitAction::OnWindowEvent>(this));
    // Set only once the listener is added, so StopListening does nothing after the early exits
    // above.
    _listening = true;
}

template <class T, bool OnShow>
void TutorialWindowWaitAction<T, OnShow>::StopListening() {
    if (!_listening) return;
    // Cleared first, so the destructor's call after Release finds nothing left to do.
    _listening = false;
    auto* popups = TutorialPopups();
    auto* window = popups ? popups->FindMade(this->Data.PopupType) : nullptr;
    if (!window) return;
    auto& event = OnShow ? window->OnShowPopup() : window->OnClosePopup();
    // Must bind the same method and object as the Add in Execute, and pick the event by the same
    // OnShow, to match that listener.
    event.Remove(engine::Bind<&TutorialWindowWaitAction::OnWindowEvent>(this));
}

// The member bodies are in this source file, so each combination used elsewhere has to be
// instantiated here; a new one without its own line would fail to link.
template class TutorialWindowWaitAction<TutorialActionData_WaitPopup, false>;
template class TutorialWindowWaitAction<TutorialActionData_WaitShowPopup, true>;

void TutorialAction_CloseWindows::Execute(engine::Delegate<void()> onComplete) {
    if (auto* popups = TutorialPopups()) popups->CloseAllEscapables();
    CompleteNow(onComplete);
}

TutorialAction_Delay::~TutorialAction_Delay() { RoutineHelper::Stop(_routine); }

void TutorialAction_Delay::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    // A broken number in data waits no time rather than for ever.
    const float seconds = std::isfinite(Data.Seconds) && Data.Seconds > 0 ? Data.Seconds : 0.0f;
    // A zero delay goes through the routine as well, so Seconds of -2 or NaN takes the same path
    // as 0.
    _routine = RoutineHelper::After(seconds, engine::Bind<&TutorialAction_Delay::OnElapsed>(this));
}

void TutorialAction_Delay::Release() {
    RoutineHelper::Stop(_routine);
    // Emptied so that the destructor's later Stop does not act on the old routine.
    _routine = {};
}

}  // namespace Tessarn
