#pragma once
#include <string>

#include "engine/routine/Routine.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialElementType.h"
#include "game/progression/tutorial/actions/TutorialActionSupport.h"

namespace Tessarn {

/// Points at a control of a window and waits for the player's tap on it.
struct TutorialActionData_AskClickInWindow : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_AskClickInWindow, TutorialActionData)
public:
    PopupSystem::PopupType PopupType = PopupSystem::PopupType::None;
    /// When set, the window is opened with it before the pointer shows.
    std::string WindowArgument;
    Tessarn::TutorialElementType TutorialElementType = TutorialElementType::AskClickContinue;
    std::string CollectionArgument;
    bool PointerFlippedHorizontally = false;
    bool PointerFlippedVertically = false;

    static void Describe(engine::ClassBuilder<TutorialActionData_AskClickInWindow>& c);
};

/// Points at a control for a while, or until it is tapped.
struct TutorialActionData_AskShowInWindow : TutorialActionData_AskClickInWindow {
    ENGINE_CLASS(TutorialActionData_AskShowInWindow, TutorialActionData_AskClickInWindow)
public:
    float WaitTime = 2.0f;

    static void Describe(engine::ClassBuilder<TutorialActionData_AskShowInWindow>& c);
};

/// Scrolls a list so that an element stands in view.
struct TutorialActionData_ScrollToElement : TutorialActionData {
    ENGINE_CLASS(TutorialActionData_ScrollToElement, TutorialActionData)
public:
    PopupSystem::PopupType PopupType = PopupSystem::PopupType::None;
    Tessarn::TutorialElementType TutorialElementType = TutorialElementType::AskClickContinue;
    std::string CollectionArgument;

    static void Describe(engine::ClassBuilder<TutorialActionData_ScrollToElement>& c);
};

/// Both asking kinds: open the window when asked, wait out the new-bundles window, then show the
/// ask-click overlay over the element. The pointer stands only over a shown window: when the
/// element's window is not shown, or closes before the tap, a window the action opened itself is
/// opened again, any other is waited for and the pointer comes back when it shows; one that stays
/// away gives the ask up, so the lesson goes on rather than waiting for a tap that can never come.
template <class T>
class TutorialAskInWindowBase : public TutorialWaitingAction<T> {
public:
    using TutorialWaitingAction<T>::TutorialWaitingAction;
    ~TutorialAskInWindowBase() override { StopAsking(); }

protected:
    /// False when the window is unknown (the action has completed).
    bool BeginAsking(engine::Delegate<void()> onComplete);
    void Release() override;
    /// The overlay shows this action's pointer now.
    bool IsAsking() const { return _asking; }
    void HideAskWindow();
    void OnContinue() { this->Complete(); }

private:
    void StartAsking();
    static engine::Routine AskRoutine(engine::Ref<TutorialAskInWindowBase> self);
    void ShowAskWindow();
    void StopAsking();
    /// Takes no pointer over a window that is not shown: opens it again when the action opened it
    /// itself, and watches for it either way.
    void WaitForWindow();
    /// An ask for a quest the player has already claimed completes at once.
    bool AsksForClaimedQuest();
    void StartWatching();
    /// One look at the element's window while the ask waits; false once there is nothing to watch.
    bool WatchWindow(float elapsed);
    static engine::Routine WatchRoutine(engine::Ref<TutorialAskInWindowBase> self);

    engine::RoutineHandle _nextFrame;
    engine::RoutineHandle _routine;
    engine::RoutineHandle _watch;
    bool _asking = false;
    /// Real seconds the element's window has been closed since the pointer was taken away.
    float _windowAway = 0;
};

/// Real seconds an ask waits for its closed window to show again before it is given up.
inline constexpr float kAskWindowReturnSeconds = 5.0f;

class TutorialAction_AskClickInWindow : public TutorialAskInWindowBase<TutorialActionData_AskClickInWindow> {
public:
    using TutorialAskInWindowBase::TutorialAskInWindowBase;
    void Execute(engine::Delegate<void()> onComplete) override { BeginAsking(std::move(onComplete)); }
    /// Presses the overlay's continue button, or ends the wait before the overlay showed.
    void CheatExecute() override;
    void Cancel() override {
        HideAskWindow();
        Complete();
    }
};

class TutorialAction_AskShowInWindow : public TutorialAskInWindowBase<TutorialActionData_AskShowInWindow> {
public:
    using TutorialAskInWindowBase::TutorialAskInWindowBase;
    ~TutorialAction_AskShowInWindow() override;
    void Execute(engine::Delegate<void()> onComplete) override;
    void CheatExecute() override { OnTimer(); }

private:
    void Release() override;
    void OnTimer();
    engine::RoutineHandle _timer;
};

class TutorialAction_ScrollToElement : public TutorialWaitingAction<TutorialActionData_ScrollToElement> {
public:
    using TutorialWaitingAction::TutorialWaitingAction;
    ~TutorialAction_ScrollToElement() override { Release(); }
    void Execute(engine::Delegate<void()> onComplete) override;

private:
    void Release() override;
    void StartWaiting();
    void Scroll();
    static engine::Routine ScrollRoutine(engine::Ref<TutorialAction_ScrollToElement> self);

    engine::RoutineHandle _nextFrame;
    engine::RoutineHandle _routine;
};

}  // namespace Tessarn
