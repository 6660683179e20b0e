#pragma once
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Lifetime.h"
#include "engine/routine/Routine.h"
#include "game/presentation/windows/PopupType.h"
#include "game/progression/tutorial/TutorialAction.h"

namespace Tessarn::PopupSystem {
class PopupManager;
class IPopup;
}  // namespace Tessarn::PopupSystem

namespace Tessarn {

/// A value read from a record is one of its enumeration's members.
template <engine::DescribedEnum E>
bool IsKnownMember(E value) {
    return engine::EnumOf<E>().NameOf(static_cast<std::int64_t>(value)) != nullptr;
}

/// The object the tutorial's holds (input, clock, panels, signs) are taken under: the tutorial
/// service, so each hold counts once and one release frees it.
const void* TutorialHolder();

/// The window manager of the run, or none before the interface exists.
PopupSystem::PopupManager* TutorialPopups();

/// The window of a type named in data: none, with an error line naming the action, for `None`, a
/// value outside the enumeration or a type that has no window.
PopupSystem::IPopup* FindTutorialWindow(PopupSystem::PopupType type, const std::string& actionName);

/// The base of the kinds that wait: the completion is called once, after the action let go of
/// what it held; callbacks are bound to the action's life, so none reaches a finished action.
template <class T>
class TutorialWaitingAction : public TutorialAction<T>, public engine::Lifetime {
public:
    using TutorialAction<T>::TutorialAction;
    ~TutorialWaitingAction() override { EndLifetime(); }

protected:
    void Remember(engine::Delegate<void()> onComplete) {
        _onComplete = std::move(onComplete);
        _completed = false;
    }
    bool IsCompleted() const { return _completed; }
    /// Releases the kind's holds, then completes. Later calls do nothing.
    void Complete() {
        if (_completed) return;
        _completed = true;
        Release();
        auto done = std::move(_onComplete);
        _onComplete = {};
        // Last: the runner may end this action in the call.
        if (done.IsAlive()) done();
    }
    /// What the kind lets go of before completing: listeners, routines, pointers.
    virtual void Release() {}

private:
    engine::Delegate<void()> _onComplete;
    bool _completed = false;
};

/// Calls a completion given to an instant kind.
inline void CompleteNow(const engine::Delegate<void()>& onComplete) {
    if (onComplete.IsAlive()) onComplete();
}

}  // namespace Tessarn
