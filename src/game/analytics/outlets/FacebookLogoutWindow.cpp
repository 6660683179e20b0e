/*
 * Wires the two buttons of the logout question. One hides the window and ends the session through
 * FacebookService, the other goes to the inherited close handler and leaves the session alone. The
 * registration function adds both this window and the test sign-in card to the class registry.
 */
#include "game/analytics/outlets/FacebookLogoutWindow.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "game/analytics/outlets/FacebookService.h"
#include "game/analytics/outlets/TestSignInWindow.h"
#include "game/framework/services/Get.h"

namespace Tessarn {

void FacebookLogoutWindow::Describe(engine::ClassBuilder<FacebookLogoutWindow>& c) {
    c.Field<&FacebookLogoutWindow::_logoutButton>("_logoutButton")
        .Field<&FacebookLogoutWindow::_cancelButton>("_cancelButton");
}

void FacebookLogoutWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_logoutButton.TryGet(), engine::Bind<&FacebookLogoutWindow::OnLogout>(this));
    MapButton(_cancelButton.TryGet(), engine::Bind<&FacebookLogoutWindow::HandleCloseButton>(this));
}

void FacebookLogoutWindow::OnLogout() {
    // Hidden first: the settings window relabels its button on the notice, under this window.
    Hide();
    // Without the service the window still closes, and the stored session stays as it is.
    if (auto* facebook = Get::Service<FacebookService>()) facebook->LogoutFromFacebook();
}

void RegisterSocialClasses(engine::ClassRegistry& classes) {
    classes.Add<FacebookLogoutWindow>();
    classes.Add<TestSignInWindow>();
}

}  // namespace Tessarn
