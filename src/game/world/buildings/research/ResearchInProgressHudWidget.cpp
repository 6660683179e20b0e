/*
 * Ties a HUD item to one research: it follows the research's shared timer and on a click opens the
 * in-progress popup with the same arguments.
 */
#include "game/world/buildings/research/ResearchInProgressHudWidget.h"

#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"
#include "game/world/buildings/research/ResearchTimer.h"

namespace Tessarn {

void ResearchInProgressHudWidget::Init(const ResearchWindowArgs& args) {
    // Lets go of the research shown before, so a reused item does not follow two timers.
    Deinit();
    if (!args.Origin) return;
    _args = args;
    Follow(_args.Timer.Get(), _args.Origin->GetUpgradeTime(_args.ResearchId),
           BuildingWindowTexts::ResearchIcon(*_args.Origin, _args.ResearchId));
}

void ResearchInProgressHudWidget::ShowWindow() {
    // Without an origin Init stores nothing, so a click has no research to show.
    if (!_args.Origin) return;
    if (auto* popups = PopupSystem::PopupManager::Instance())
        popups->ShowPopup(PopupSystem::PopupType::ResearchInProgress, PopupSystem::PopupArgs(_args));
}

}  // namespace Tessarn
