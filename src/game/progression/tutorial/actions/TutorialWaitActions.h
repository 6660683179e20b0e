#pragma once
#include "engine/routine/Routine.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialActionData_ShowDialogue.h"
#include "game/progression/tutorial/actions/TutorialActionSupport.h"

namespace Tessarn {

/// Waits for the next close of a window.
struct TutorialActionData_WaitPopup : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_WaitPopup, TutorialActionData)
public:
    PopupSystem::PopupType PopupType = PopupSystem::PopupType::None;
    static void Describe(engine::ClassBuilder<TutorialActionData_WaitPopup>& c);
};

/// Waits until a window is shown.
struct TutorialActionData_WaitShowPopup : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_WaitShowPopup, TutorialActionData)
public:
    PopupSystem::PopupType PopupType = PopupSystem::PopupType::None;
    static void Describe(engine::ClassBuilder<TutorialActionData_WaitShowPopup>& c);
};

/// Closes every open window the back key could close.
struct TutorialActionData_CloseEscapableWindows : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_CloseEscapableWindows, TutorialActionData)
public:
    static void Describe(engine::ClassBuilder<TutorialActionData_CloseEscapableWindows>&) {}
};

/// Waits for seconds of game-scaled time.
struct TutorialActionData_Delay : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_Delay, TutorialActionData)
public:
    float Seconds = 1.0f;
    static void Describe(engine::ClassBuilder<TutorialActionData_Delay>& c);
};

/// A mentor's line in the tutorial window; ends when the player continues or closes it.
class TutorialAction_ShowDialogue : public TutorialWaitingAction<TutorialActionData_ShowDialogue> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    void Execute(engine::Delegate<void()> onComplete) override;
    void CheatExecute() override;

private:
    void OnContinue() { Complete(); }
};

/// Both window waits: a listener on one event of the window, taken off before completing.
template <class T, bool OnShow>
class TutorialWindowWaitAction : public TutorialWaitingAction<T> {
public:
    using TutorialWaitingAction<T>::TutorialWaitingAction;
    ~TutorialWindowWaitAction() override { StopListening(); }
    void Execute(engine::Delegate<void()> onComplete) override;

private:
    void Release() override { StopListening(); }
    void OnWindowEvent(PopupSystem::PopupType) { this->Complete(); }
    void StopListening();
    bool _listening = false;
};

using TutorialAction_WaitPopup = TutorialWindowWaitAction<TutorialActionData_WaitPopup, false>;
using TutorialAction_WaitShowPopup = TutorialWindowWaitAction<TutorialActionData_WaitShowPopup, true>;

class TutorialAction_CloseWindows : public TutorialAction<TutorialActionData_CloseEscapableWindows> {
public:
    using TutorialAction::TutorialAction;
    void Execute(engine::Delegate<void()> onComplete) override;
};

class TutorialAction_Delay : public TutorialWaitingAction<TutorialActionData_Delay> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    ~TutorialAction_Delay() override;
    void Execute(engine::Delegate<void()> onComplete) override;
    void CheatExecute() override { Complete(); }

private:
    void Release() override;
    void OnElapsed() { Complete(); }
    engine::RoutineHandle _routine;
};

}  // namespace Tessarn
