/*
 * Points the player at one control of a window, or scrolls to it, as actions of a tutorial step.
 * An ask starts in BeginAsking, waits for the next update and for the new bundles window to be
 * gone, then ShowAskWindow puts the pointer up and a watch routine follows the target window until
 * the action completes. The two ask kinds share a template base and its _asking flag, which is set
 * while the pointer is up; AskShowInWindow also ends on a timer. Routines hold a Ref to their
 * action, since it can be destroyed while they wait.
 */
#include "game/progression/tutorial/actions/TutorialAskActions.h"

#include "engine/core/Log.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/quests/QuestSystem.h"
#include "game/progression/tutorial/TutorialAskClickWindow.h"
#include "game/progression/tutorial/TutorialElement.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace Tessarn {

using PopupSystem::PopupType;

void TutorialActionData_AskClickInWindow::Describe(engine::ClassBuilder<TutorialActionData_AskClickInWindow>& c) {
    c.Field<&TutorialActionData_AskClickInWindow::PopupType>("PopupType")
        .Field<&TutorialActionData_AskClickInWindow::WindowArgument>("WindowArgument")
        .Field<&TutorialActionData_AskClickInWindow::TutorialElementType>("TutorialElementType")
        .Field<&TutorialActionData_AskClickInWindow::CollectionArgument>("CollectionArgument")
        .Field<&TutorialActionData_AskClickInWindow::PointerFlippedHorizontally>("PointerFlippedHorizontally")
        .Field<&TutorialActionData_AskClickInWindow::PointerFlippedVertically>("PointerFlippedVertically");
}

void TutorialActionData_AskShowInWindow::Describe(engine::ClassBuilder<TutorialActionData_AskShowInWindow>& c) {
    c.Field<&TutorialActionData_AskShowInWindow::WaitTime>("WaitTime");
}

void TutorialActionData_ScrollToElement::Describe(engine::ClassBuilder<TutorialActionData_ScrollToElement>& c) {
    c.Field<&TutorialActionData_ScrollToElement::PopupType>("PopupType")
        .Field<&TutorialActionData_ScrollToElement::TutorialElementType>("TutorialElementType")
        .Field<&TutorialActionData_ScrollToElement::CollectionArgument>("CollectionArgument");
}

namespace {

bool NewBundlesWindowShown() {
    auto* popups = TutorialPopups();
    return popups && popups->IsPopupShowed(PopupType::NewBundlesWindow);
}

PopupSystem::TutorialAskClickWindow* AskWindow() {
    auto* popups = TutorialPopups();
    return popups ? popups->GetPopupByType<PopupSystem::TutorialAskClickWindow>(PopupType::TutorialAskClickWindow)
                  : nullptr;
}

}  // namespace

// False means the action has already completed, and the runner may have ended it in that call, so
// the caller must not touch its members afterwards. The completion is remembered first, because
// that early path calls it too.
template <class T>
bool TutorialAskInWindowBase<T>::BeginAsking(engine::Delegate<void()> onComplete) {
    this->Remember(std::move(onComplete));
    const T& data = this->Data;
    if (!FindTutorialWindow(data.PopupType, "AskClickInWindow")) {
        this->Complete();
        return false;
    }
    if (!data.WindowArgument.empty()) TutorialPopups()->ShowPopup(data.PopupType, data.WindowArgument);
    _nextFrame = RoutineHelper::NextUpdate(engine::Bind<&TutorialAskInWindowBase::StartAsking>(this));
    return true;
}

template <class T>
void TutorialAskInWindowBase<T>::StartAsking() {
    _routine = RoutineHelper::Routine(AskRoutine(engine::Ref<TutorialAskInWindowBase>(this)));
}

template <class T>
engine::Routine TutorialAskInWindowBase<T>::AskRoutine(engine::Ref<TutorialAskInWindowBase> self) {
    co_await engine::WaitUntil([] { return !NewBundlesWindowShown(); });
    if (auto* action = self.TryGet()) action->ShowAskWindow();
}

// Runs for the first ask and again from WatchWindow when the target window returns. The element is
// taken from the registry if it is there; otherwise the window's parts are searched, which also
// activates the one found.
template <class T>
void TutorialAskInWindowBase<T>::ShowAskWindow() {
    auto* popups = TutorialPopups();
    if (!popups || this->IsCompleted()) return;
    const T& data = this->Data;
    if (!popups->IsPopupShowed(data.PopupType)) {
        // A pointer over a window no one sees would send the tap to a control no one sees.
        WaitForWindow();
        return;
    }
    if (AsksForClaimedQuest()) return;
    popups->ShowPopup(PopupType::TutorialAskClickWindow);
    auto* window = AskWindow();
    auto* tutorial = Get::Service<TutorialSystem>();
    TutorialElement* element =
        tutorial ? tutorial->GetTutorialElement(data.TutorialElementType, data.CollectionArgument) : nullptr;
    if (!element && tutorial)
        element = tutorial->ForceFindTutorialElement(data.TutorialElementType, data.CollectionArgument, data.PopupType);
    if (!window) return;
    // The absence count restarts whenever the pointer goes up, so separate short absences do not
    // add up to giving up.
    _asking = true;
    _windowAway = 0;
    window->Set({.ContinueCallback = engine::Bind<&TutorialAskInWindowBase::OnContinue>(this),
                 .PointerData = {.TutorElement = engine::Ref<TutorialElement>(element),
                                 .PointerFlippedHoriz = data.PointerFlippedHorizontally,
                                 .PointerFlippedVert = data.PointerFlippedVertically,
                                 .ShowTapCircle = true}});
    StartWatching();
}

// True means the action was completed here and the caller has to stop. For this element type the
// collection argument is the quest id; without one there is no quest to check.
template <class T>
bool TutorialAskInWindowBase<T>::AsksForClaimedQuest() {
    const T& data = this->Data;
    if (data.TutorialElementType != TutorialElementType::AskClickQuest || data.CollectionArgument.empty()) return false;
    const auto* quests = Get::Service<QuestSystem>();
    if (!quests || !quests->IsClaimed(data.CollectionArgument)) return false;
    // A player who claimed it ahead of the lesson has nothing left to tap: the list no longer shows it.
    engine::Log::Warning("[Tutorial] Quest {} is already claimed; {} goes on without it", data.CollectionArgument,
                         data.Name);
    this->Complete();
    return true;
}

// Reached again from inside the running watch, through ShowAskWindow and WaitForWindow; a second
// routine would count the absence twice as fast.
template <class T>
void TutorialAskInWindowBase<T>::StartWatching() {
    if (!_watch.IsRunning()) _watch = RoutineHelper::Routine(WatchRoutine(engine::Ref<TutorialAskInWindowBase>(this)));
}

// Only a window with an argument is opened again from here; without one the action just waits for
// it to appear.
template <class T>
void TutorialAskInWindowBase<T>::WaitForWindow() {
    const T& data = this->Data;
    engine::Log::Warning("[Tutorial] Window '{}' is not shown; the pointer waits for it", engine::EnumName(data.PopupType));
    if (auto* popups = TutorialPopups(); popups && !data.WindowArgument.empty())
        popups->ShowPopup(data.PopupType, data.WindowArgument);
    StartWatching();
}

template <class T>
engine::Routine TutorialAskInWindowBase<T>::WatchRoutine(engine::Ref<TutorialAskInWindowBase> self) {
    constexpr float kLook = 0.1f;
    for (;;) {
        co_await engine::RealSeconds(kLook);
        auto* action = self.TryGet();
        if (!action || !action->WatchWindow(kLook)) co_return;
    }
}

// One look at the target window; true keeps the watch going. The look that finds it gone takes the
// pointer down and adds nothing; each later look adds 0.1, so a limit of 1 second would take about
// ten more looks. If the window returns before the limit, the ask is made again.
template <class T>
bool TutorialAskInWindowBase<T>::WatchWindow(float elapsed) {
    auto* popups = TutorialPopups();
    if (!popups || this->IsCompleted()) return false;
    const T& data = this->Data;
    const bool shown = popups->IsPopupShowed(data.PopupType);
    if (_asking && shown) return true;
    if (_asking) {
        HideAskWindow();
        WaitForWindow();
        return true;
    }
    if (shown) {
        // Looked up afresh: the window may have rebuilt its controls.
        ShowAskWindow();
        return true;
    }
    _windowAway += elapsed;
    if (_windowAway < kAskWindowReturnSeconds) return true;
    engine::Log::Warning("[Tutorial] Window '{}' did not come back. AskClickInWindow given up.",
                         engine::EnumName(data.PopupType));
    // The watch ends here by itself; the completion must not stop the routine it runs in.
    _watch = {};
    this->Complete();
    return false;
}

template <class T>
void TutorialAskInWindowBase<T>::HideAskWindow() {
    if (!_asking) return;
    _asking = false;
    if (auto* window = AskWindow(); window && window->IsShowed()) window->Hide();
}

template <class T>
void TutorialAskInWindowBase<T>::StopAsking() {
    RoutineHelper::Stop(_nextFrame);
    RoutineHelper::Stop(_routine);
    RoutineHelper::Stop(_watch);
    _nextFrame = {};
    _routine = {};
    _watch = {};
}

template <class T>
void TutorialAskInWindowBase<T>::Release() {
    StopAsking();
    _asking = false;
}

// The member bodies are in this source file, so other sources can link only against the types
// instantiated here; a third data type needs a line of its own.
template class TutorialAskInWindowBase<TutorialActionData_AskClickInWindow>;
template class TutorialAskInWindowBase<TutorialActionData_AskShowInWindow>;

// With the pointer up this presses the window's own continue button, so the usual path runs; while
// the action still waits there is nothing to press and it completes directly.
void TutorialAction_AskClickInWindow::CheatExecute() {
    if (IsCompleted()) return;
    if (auto* window = AskWindow(); window && IsAsking()) {
        window->Btn_Continue();
        return;
    }
    Complete();
}

// Covers an action destroyed before it completed, whose timer Release has not stopped.
TutorialAction_AskShowInWindow::~TutorialAction_AskShowInWindow() { RoutineHelper::Stop(_timer); }

void TutorialAction_AskShowInWindow::Execute(engine::Delegate<void()> onComplete) {
    if (!BeginAsking(std::move(onComplete))) return;
    // WaitTime counts from here, not from when the pointer appears: with 3 seconds, 1 of them
    // spent waiting for a window, the pointer stays for 2.
    _timer = RoutineHelper::After(Data.WaitTime, engine::Bind<&TutorialAction_AskShowInWindow::OnTimer>(this));
}

void TutorialAction_AskShowInWindow::OnTimer() {
    if (IsCompleted()) return;
    // Has to come before Complete: Release clears _asking, and HideAskWindow does nothing once it
    // is clear.
    HideAskWindow();
    Complete();
}

// Also runs when the shared base completes the action early, as when the window did not come back,
// so the timer does not outlast it.
void TutorialAction_AskShowInWindow::Release() {
    TutorialAskInWindowBase::Release();
    RoutineHelper::Stop(_timer);
    _timer = {};
}

void TutorialAction_ScrollToElement::Execute(engine::Delegate<void()> onComplete) {
    Remember(std::move(onComplete));
    if (!FindTutorialWindow(Data.PopupType, "AskClickInWindow")) {
        Complete();
        return;
    }
    _nextFrame = RoutineHelper::NextUpdate(engine::Bind<&TutorialAction_ScrollToElement::StartWaiting>(this));
}

void TutorialAction_ScrollToElement::StartWaiting() {
    _routine = RoutineHelper::Routine(ScrollRoutine(engine::Ref<TutorialAction_ScrollToElement>(this)));
}

engine::Routine TutorialAction_ScrollToElement::ScrollRoutine(engine::Ref<TutorialAction_ScrollToElement> self) {
    co_await engine::WaitUntil([] { return !NewBundlesWindowShown(); });
    if (auto* action = self.TryGet()) action->Scroll();
}

// Takes registered elements only, with no forced search. A missing one is logged and the action
// still completes, so the step is not held up.
void TutorialAction_ScrollToElement::Scroll() {
    auto* tutorial = Get::Service<TutorialSystem>();
    TutorialElement* element =
        tutorial ? tutorial->GetTutorialElement(Data.TutorialElementType, Data.CollectionArgument) : nullptr;
    if (element)
        element->ScrollToMe();
    else
        engine::Log::Error("Can't scroll to null element");
    Complete();
}

void TutorialAction_ScrollToElement::Release() {
    RoutineHelper::Stop(_nextFrame);
    RoutineHelper::Stop(_routine);
    _nextFrame = {};
    _routine = {};
}

}  // namespace Tessarn
