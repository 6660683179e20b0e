/*
 * Binds a HUD item to one construction's timer and opens the in-progress popup with the same
 * arguments.
 */
#include "game/world/buildings/construction/ConstructInProgressHudWidget.h"

#include "game/presentation/windows/PopupManager.h"
#include "game/world/buildings/BuildingViewOrigin.h"
#include "game/world/buildings/construction/BuildingWindowTexts.h"

namespace Tessarn {

void ConstructInProgressHudWidget::Init(const ConstructionWindowArgs& args) {
    Deinit();
    if (!args.Origin) return;
    _args = args;
    // The timer's address is taken through the stored copy, whose Origin keeps the building data
    // held while it is followed. An icon in the arguments wins over the building's own.
    Follow(&_args.Origin->ConstructionTimer, _args.Origin->GetBuildingTime(),
           _args.Icon.empty() ? BuildingWindowTexts::BuildingIcon(*_args.Origin) : _args.Icon);
}

void ConstructInProgressHudWidget::ShowWindow() {
    if (!_args.Origin) return;
    if (auto* popups = PopupSystem::PopupManager::Instance())
        popups->ShowPopup(PopupSystem::PopupType::ConstructionInProgress, PopupSystem::PopupArgs(_args));
}

}  // namespace Tessarn
