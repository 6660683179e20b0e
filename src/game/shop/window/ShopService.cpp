/*
 * Answers each EventOpenShop from the view bus by showing the shop popup, and reports an opening
 * to analytics only when the shop was not already up.
 */
#include "game/shop/window/ShopService.h"

#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/framework/services/Get.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/shop/window/ShopEvents.h"

namespace Tessarn {

using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

void ShopService::Init() {
    SubscribeOnView<EventOpenShop>(engine::Bind<&ShopService::OnOpenShop>(this));
}

void ShopService::OnOpenShop(const EventOpenShop&) {
    auto* popups = PopupManager::Instance();
    if (!popups) return;
    // Must be asked before ShowPopup below, since the state before the request decides whether
    // this counts as an opening.
    if (!popups->IsPopupShowed(PopupType::ShopWindow))
        AnalyticsService::Report("the shop open report failed", [](AnalyticsEvents& e) { e.ShopOpen(); });
    // Shown again while open, the shop refreshes its cards.
    popups->ShowPopup(PopupType::ShopWindow);
}

}  // namespace Tessarn
