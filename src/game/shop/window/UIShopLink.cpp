/*
 * Publishes the open request, then looks the shop window up and starts a delayed scroll on it. The
 * three links share this path and differ in the origin string they send and the scroll step they
 * pass. The lookup runs once, straight after the publish, so the window has to exist by then; if
 * none is found, no scroll is started.
 */
#include "game/shop/window/UIShopLink.h"

#include <fmt/format.h>

#include <functional>

#include "engine/routine/Routine.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/shop/window/ShopEvents.h"
#include "game/shop/window/ShopWindow.h"

namespace Tessarn {
namespace {

using Tessarn::PopupSystem::PopupManager;
using Tessarn::PopupSystem::PopupType;

// Both parameters are taken by value because the routine outlives the call that starts it. The Ref
// is resolved after the wait, so a window destroyed in the meantime is skipped.
engine::Routine ScrollLater(engine::Ref<ShopWindow> window, std::function<void(ShopWindow&)> scroll) {
    co_await engine::Seconds(UIShopLinkUtil::kScrollDelaySeconds);
    if (auto* shop = window.TryGet()) scroll(*shop);
}

// The shop service shows the window as the event is published, so it is there to scroll.
void Open(const std::string& openFrom, std::function<void(ShopWindow&)> scroll) {
    EventOpenShop open;
    open.OpensFrom = openFrom;
    ViewEventBus::Publish(open);
    auto* popups = PopupManager::Instance();
    auto* shop = popups ? popups->GetPopupByType<ShopWindow>(PopupType::ShopWindow) : nullptr;
    if (shop) engine::StartRoutine(*shop, ScrollLater(engine::Ref<ShopWindow>(shop), std::move(scroll)));
}

}  // namespace

void UIShopLink::Describe(engine::ClassBuilder<UIShopLink>& c) {
    c.Field<&UIShopLink::_barType>("_barType")
        .Field<&UIShopLink::_openFrom>("_openFrom")
        .Field<&UIShopLink::_managerOffer>("_managerOffer")
        .Operation<&UIShopLink::OpenShopBar>("OpenShopBar")
        .Operation<&UIShopLink::OpenShopGems>("OpenShopGems")
        .Operation<&UIShopLink::OpenShopManager>("OpenShopManager");
}

void UIShopLinkUtil::OpenShopBar(ShopBarType type) {
    Open("", [type](ShopWindow& shop) { shop.ScrollToBar(type); });
}

void UIShopLinkUtil::OpenShopGems(const std::string& openFrom) {
    Open(openFrom, [](ShopWindow& shop) { shop.ScrollToGems(); });
}

void UIShopLinkUtil::OpenShopManager(ManagerOfferType value) {
    // The offer's numeric value becomes part of the origin: value 3 is sent as "Manager3", so
    // renumbering the enum changes these strings.
    Open(fmt::format("Manager{}", static_cast<int>(value)), [value](ShopWindow& shop) { shop.ScrollToManager(value); });
}

}  // namespace Tessarn
