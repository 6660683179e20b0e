#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Label;
}

namespace Tessarn::PopupSystem {

/// What a yes/no question shows and does. Callers pass texts already localised.
struct ConfirmWindowArgs {
    std::string Title;
    std::string Description;
    std::string YesButtonText;
    std::string NoButtonText;
    engine::Delegate<void()> ConfirmAction;
    engine::Delegate<void()> CancelAction;
    /// False only hides the cancel button: the close button and the back key still cancel.
    bool CanCanceled = true;
    /// Stays over the windows opened after it.
    bool IsForceTop = false;
};

/// The yes/no question many features ask. Confirm runs its action and then hides; cancel, close
/// and the back key hide and then run the cancel action.
class ConfirmWindow : public AbstractPopupBase {
    ENGINE_CLASS(ConfirmWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<ConfirmWindow>& c);
    ConfirmWindow() { WantsUpdates(engine::kUpdate); }

    PopupType Type() const override { return PopupType::ConfirmWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    void HandleCloseButton() override;
    void Update(float deltaTime) override;

    const ConfirmWindowArgs& Arguments() const { return _windowArgs; }

protected:
    void OnShow(const PopupArgs& args) override;
    void MapButtonClickCallbacks() override;

private:
    void OnConfirm();

    engine::Ref<engine::Label> _titleText;
    engine::Ref<engine::Label> _descriptionText;
    engine::Ref<engine::Button> _confirmBtn;
    engine::Ref<engine::Button> _cencelBtn;
    engine::Ref<engine::Label> _yesButtonText;
    engine::Ref<engine::Label> _noButtonText;
    ConfirmWindowArgs _windowArgs;
    // Counts showings, so a click hides only the showing it came from.
    unsigned _showing = 0;
};

}  // namespace Tessarn::PopupSystem
