#pragma once
#include "engine/core/Delegate.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progression/tutorial/TutorialPointerWidget.h"

namespace Tessarn {
class TutorialElement;
}

namespace Tessarn::PopupSystem {

/// What the ask-click window points at and what it calls when the player taps there.
struct TutorialAskClickWindowData {
    engine::Delegate<void()> ContinueCallback;
    TutorialPointerData PointerData;
};

/// The tutorial's "tap here" overlay: a continue button and a pointer over an element, passing
/// the tap on to the element's own control.
class TutorialAskClickWindow : public AbstractPopupBase {
    ENGINE_CLASS(TutorialAskClickWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<TutorialAskClickWindow>& c);
    TutorialAskClickWindow() { WantsUpdates(engine::kUpdate); }

    PopupType Type() const override { return PopupType::TutorialAskClickWindow; }
    bool IsTopMost() const override { return true; }

    void Set(const TutorialAskClickWindowData& data);
    void Btn_Continue();
    void Update(float deltaTime) override;

protected:
    void OnHide() override;

private:
    void MoveButtonToElement();

    engine::Ref<TutorialPointerWidget> _tutorialPointer;
    engine::Ref<engine::GameObject> _buttonRoot;
    engine::Ref<TutorialElement> _tutorialElement;
    engine::Delegate<void()> _continueCallback;
};

}  // namespace Tessarn::PopupSystem
