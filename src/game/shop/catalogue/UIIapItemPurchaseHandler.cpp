/*
 * Turns purchase events into windows: a loading popup opens when a purchase starts and is hidden
 * when it succeeds or fails, and a failure also opens the error popup with a formatted reason.
 * Init subscribes to the three events and gives the device's store, if there is one, its
 * test-purchase card. The handlers keep no state of their own and do nothing when there is no
 * popup manager.
 */
#include "game/shop/catalogue/UIIapItemPurchaseHandler.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/MiscExtensions.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/catalogue/PurchaseErrorPopup.h"
#include "game/shop/catalogue/TestPurchaseWindow.h"
#include "platform/Platform.h"

namespace Tessarn {
namespace {

/// A title comes from the store or the sheets; markup in it must show as written, not style the
/// rest of the line, so its opening brackets become look-alikes the label does not read.
std::string EscapeMarkup(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        // Working byte by byte suits UTF-8, where these two characters do not occur inside a
        // longer sequence; "<b>" becomes "‹b›".
        if (c == '<')
            escaped += "\u2039";
        else if (c == '>')
            escaped += "\u203A";
        else
            escaped += c;
    }
    return escaped;
}

PopupSystem::PopupManager* Popups() { return PopupSystem::PopupManager::Instance(); }

}  // namespace

void UIIapItemPurchaseHandler::Init() {
    Subscribe<EventIapItemPurchaseInitiated>(engine::Bind<&UIIapItemPurchaseHandler::OnIapItemPurchaseInitiated>(this));
    Subscribe<EventShopItemPurchased>(engine::Bind<&UIIapItemPurchaseHandler::OnShopItemPurchased>(this));
    Subscribe<EventIapItemPurchaseFailed>(engine::Bind<&UIIapItemPurchaseHandler::OnIapitemPurchaseFailed>(this));
    if (engine::Application::Exists())
        if (platform::Store* store = engine::Application::Current().Device().Purchases.get())
            PopupSystem::TestPurchaseWindow::UseForStore(*store);
}

std::string UIIapItemPurchaseHandler::FailureText(const std::string& title, const std::string& reason) {
    // Escaping comes before the colour tag is added, so the tag still works while brackets in the
    // title do not.
    return "Item " + MiscExtensions::SetColorTag(EscapeMarkup(title), kTitleColor) + " purchase failed.\nReason: " +
           EscapeMarkup(reason);
}

void UIIapItemPurchaseHandler::OnIapItemPurchaseInitiated(const EventIapItemPurchaseInitiated&) {
    if (auto* popups = Popups()) popups->ShowPopup(PopupSystem::PopupType::GenericLoadingPopup);
}

void UIIapItemPurchaseHandler::OnShopItemPurchased(const EventShopItemPurchased&) {
    if (auto* popups = Popups()) popups->HidePopupByType(PopupSystem::PopupType::GenericLoadingPopup);
}

void UIIapItemPurchaseHandler::OnIapitemPurchaseFailed(const EventIapItemPurchaseFailed& e) {
    auto* popups = Popups();
    if (!popups) return;
    // Hidden before the error window is looked up, so the loading popup does not stay up when that
    // lookup fails.
    popups->HidePopupByType(PopupSystem::PopupType::GenericLoadingPopup);
    PopupSystem::PurchaseErrorPopup* window = nullptr;
    try {
        window = popups->GetPopupByType<PopupSystem::PurchaseErrorPopup>(PopupSystem::PopupType::OperationFailedPopup);
    } catch (const std::out_of_range&) {
        window = nullptr;
    }
    // A null result and a thrown out_of_range both end here, so the failure is at least logged.
    if (!window) {
        engine::Log::Error("[Shop] the purchase error window is not a PurchaseErrorPopup; \"{}\" failed: {}", e.ProductId,
                           e.Reason);
        return;
    }
    window->Show();
    window->Set(FailureText(e.LocalizedTitle, e.Reason));
}

}  // namespace Tessarn
