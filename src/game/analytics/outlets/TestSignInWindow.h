#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
}

namespace Tessarn {

/// The local test sign-in card, shown for a social-network login: it says plainly that it is a
/// test, that no account is used and that nothing is sent. "Sign in" answers the login as a
/// success; "Cancel", the close button, the back key or any other hiding answer it as cancelled.
/// Each showing answers once.
class TestSignInWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(TestSignInWindow, PopupSystem::AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<TestSignInWindow>& c);

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::TestSignInWindow; }
    bool IsBackButtonAvailable() const override { return true; }
    void HandleCloseButton() override { Finish(false); }

protected:
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

private:
    void OnSignIn() { Finish(true); }
    void OnCancel() { Finish(false); }
    /// Hides the card, then gives the login its answer, so listeners see the window beneath.
    void Finish(bool signedIn);
    static void Answer(bool signedIn);

    engine::Ref<engine::Button> _signInButton;
    engine::Ref<engine::Button> _cancelButton;
    bool _waiting = false;
};

}  // namespace Tessarn
