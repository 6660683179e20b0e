#include "game/ads/windows/WatchAdsWindow.h"

namespace Tessarn::PopupSystem {

void WatchAdsWindow::Describe(engine::ClassBuilder<WatchAdsWindow>&) {}

void WatchAdsWindow::ShowError() {
    // UNBUILT: the error animation of the window's template; closing is what the player sees.
    Hide();
}

}  // namespace Tessarn::PopupSystem
