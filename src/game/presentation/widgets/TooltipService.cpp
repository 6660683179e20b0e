/*
 * Listens on the view bus for tooltip requests and passes each one on as the argument of the
 * tooltip window.
 */
#include "game/presentation/widgets/TooltipService.h"

#include "game/presentation/widgets/TooltipEvents.h"
#include "game/presentation/windows/PopupManager.h"

namespace Tessarn {

void TooltipService::Init() { SubscribeOnView<EventRequestShowTooltip>(engine::Bind<&TooltipService::OnShowTooltip>(this)); }

void TooltipService::OnShowTooltip(const EventRequestShowTooltip& request) {
    auto* manager = PopupSystem::PopupManager::Instance();
    // Without a popup manager the request is dropped.
    if (!manager) return;
    // Straight to the window, without the manager's breadcrumb.
    manager->GetPopupByType(PopupSystem::PopupType::TooltipWindow).Show(PopupSystem::PopupArgs(request));
}

}  // namespace Tessarn
