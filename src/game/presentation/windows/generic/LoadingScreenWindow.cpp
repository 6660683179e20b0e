/*
 * Announces on the view event bus that the loading screen has been shown, after the base handling.
 */
#include "game/presentation/windows/generic/LoadingScreenWindow.h"

#include "game/framework/events/ViewEventBus.h"

namespace Tessarn::PopupSystem {

void LoadingScreenWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    ViewEventBus::Publish(EventLoadingScreenShowed{});
}

}  // namespace Tessarn::PopupSystem
