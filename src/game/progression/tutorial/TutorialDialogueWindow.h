#pragma once
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progression/tutorial/TutorialActionData_ShowDialogue.h"
#include "game/progression/tutorial/TutorialPointerWidget.h"

namespace Tessarn {
class DialogWidget;
}

namespace Tessarn::PopupSystem {

/// What the tutorial's dialogue window shows: the step's line and, when it points, where.
struct TutorialDialogueWindowArgs {
    TutorialActionData_ShowDialogue DialogueData;
    std::optional<TutorialPointerData> PointerData;
};

/// A mentor speaks a tutorial line, with a pointer at an interface part when the step asks.
class TutorialDialogueWindow : public AbstractPopupBase {
    ENGINE_CLASS(TutorialDialogueWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<TutorialDialogueWindow>& c);

    PopupType Type() const override { return PopupType::TutorialWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    void Set(const TutorialDialogueWindowArgs& args);
    /// Called once when the player continues, or when the window is closed another way (the back
    /// key, closing every window): the line was seen either way.
    void AddNextContinue(engine::Delegate<void()> listener) { _onNextContinue.push_back(std::move(listener)); }
    /// Hides, then calls the listeners it had.
    void Continue() { Hide(); }
    void Hide() override;

protected:
    void OnHide() override;

private:
    engine::Ref<DialogWidget> _dialogWidget;
    engine::Ref<TutorialPointerWidget> _pointerWidget;
    TutorialDialogueWindowArgs _args;
    std::vector<engine::Delegate<void()>> _onNextContinue;
};

}  // namespace Tessarn::PopupSystem
