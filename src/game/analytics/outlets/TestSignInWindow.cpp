/*
 * Carries the outcome of the sign-in card to FacebookService::AuthCallback. A showing sets
 * _waiting, and whichever path ends it first clears the flag: a button through Finish, or another
 * hiding through OnHide. That way the login gets one answer.
 */
#include "game/analytics/outlets/TestSignInWindow.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

void TestSignInWindow::Describe(engine::ClassBuilder<TestSignInWindow>& c) {
    c.Field<&TestSignInWindow::_signInButton>("_signInButton").Field<&TestSignInWindow::_cancelButton>("_cancelButton");
}

void TestSignInWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    // Shown again while open, the card still waits for the one login it was opened for.
    _waiting = true;
}

void TestSignInWindow::OnHide() {
    AbstractPopupBase::OnHide();
    if (!_waiting) return;
    _waiting = false;
    Answer(false);
}

void TestSignInWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_signInButton.TryGet(), engine::Bind<&TestSignInWindow::OnSignIn>(this));
    MapButton(_cancelButton.TryGet(), engine::Bind<&TestSignInWindow::OnCancel>(this));
}

void TestSignInWindow::Finish(bool signedIn) {
    const bool waiting = _waiting;
    // Cleared before Hide: if it were still set when OnHide runs, OnHide would answer false and a
    // successful sign-in would first be reported as cancelled.
    _waiting = false;
    Hide();
    if (waiting) Answer(signedIn);
}

void TestSignInWindow::Answer(bool signedIn) {
    if (auto* facebook = Get::Service<FacebookService>()) facebook->AuthCallback(signedIn);
}

}  // namespace Tessarn
