/*
 * Runs what the rewarded-video windows share. Showing subscribes to the button panel's three
 * events and, once it is known, to the shop's close event; hiding takes the subscriptions back,
 * and the subclass's hooks decide what watch, skip and hide do. The no-ads click is handled here:
 * it publishes the request for the shop, finds its window and scrolls it after a delay. PlayError
 * and OnErrorShown are the two ends of one animation and share the message shown and the wish to
 * close afterwards.
 */
#include "game/ads/windows/WatchAdsBaseWindow.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/windows/WatchAdsWindowButtonsPanel.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/routines/RoutineHelper.h"
#include "game/presentation/camera/CameraEvents.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/shop/window/ShopEvents.h"
#include "game/shop/window/ShopWindow.h"

namespace Tessarn::PopupSystem {
namespace {
constexpr const char* kMentorCamera = "Mentor";
// The shop lays its sections out in its first frames; the scroll waits for them.
constexpr float kShopScrollDelay = 0.15f;
}  // namespace

void WatchAdsBaseWindow::Describe(engine::ClassBuilder<WatchAdsBaseWindow>& c) {
    c.Field<&WatchAdsBaseWindow::_buttonsPanel>("_buttonsPanel").Field<&WatchAdsBaseWindow::_hideButton>("_hideButton");
}

void WatchAdsBaseWindow::OnShow(const PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    Listen(true);
    if (args.has_value()) ViewEventBus::Publish(EventChangeCameraState{.CameraTag = kMentorCamera, .IsActive = true});
}

void WatchAdsBaseWindow::OnHide() {
    AbstractPopupBase::OnHide();
    // Sent after every show, even one without arguments that never switched the camera on.
    ViewEventBus::Publish(EventChangeCameraState{.CameraTag = kMentorCamera, .IsActive = false});
    Listen(false);
}

void WatchAdsBaseWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_hideButton.TryGet(), engine::Bind<&WatchAdsBaseWindow::HandleCloseButton>(this));
}

void WatchAdsBaseWindow::Listen(bool listen) {
    // Two shows in a row subscribe once and a hide without a show removes nothing, so one click
    // never reaches a hook twice.
    if (listen == _listening) return;
    _listening = listen;
    if (auto* panel = _buttonsPanel.TryGet()) {
        if (listen) {
            panel->WatchAdsClicked.Add<&WatchAdsBaseWindow::OnWatchAdsClicked>(this);
            panel->SkipAdsClicked.Add<&WatchAdsBaseWindow::OnSkipAdsClicked>(this);
            panel->PurchaseNoAdsClicked.Add<&WatchAdsBaseWindow::OnPurchaseNoAdsClicked>(this);
        } else {
            panel->WatchAdsClicked.Remove<&WatchAdsBaseWindow::OnWatchAdsClicked>(this);
            panel->SkipAdsClicked.Remove<&WatchAdsBaseWindow::OnSkipAdsClicked>(this);
            panel->PurchaseNoAdsClicked.Remove<&WatchAdsBaseWindow::OnPurchaseNoAdsClicked>(this);
        }
    }
    // Empty until the no-ads button is first pressed; after that the shop is subscribed and
    // released here with the panel.
    if (auto* shop = _shopWindow.TryGet()) {
        if (listen)
            shop->OnClosePopup().Add<&WatchAdsBaseWindow::OnShopWindowClosed>(this);
        else
            shop->OnClosePopup().Remove<&WatchAdsBaseWindow::OnShopWindowClosed>(this);
    }
}

void WatchAdsBaseWindow::OnPurchaseNoAdsClicked() {
    ViewEventBus::Publish(EventOpenShop{.OpensFrom = Owner().Name()});
    if (!_shopWindow) {
        if (auto* popups = PopupManager::Instance())
            if (auto* shop = popups->GetPopupByType<ShopWindow>(PopupType::ShopWindow)) {
                _shopWindow = engine::Ref<ShopWindow>(shop);
                // Listen(true) ran for this show while the reference was still empty, so the
                // handler is added here. If the window is already hidden, the next Listen(true)
                // adds it.
                if (_listening) shop->OnClosePopup().Add<&WatchAdsBaseWindow::OnShopWindowClosed>(this);
            }
    }
    RoutineHelper::After(kShopScrollDelay, engine::Bind<&WatchAdsBaseWindow::ScrollShopToNoAds>(this));
}

void WatchAdsBaseWindow::ScrollShopToNoAds() {
    if (auto* shop = _shopWindow.TryGet()) shop->ScrollToManager(ManagerOfferType::AdsOff);
}

void WatchAdsBaseWindow::PlayError(engine::GameObject* message, bool thenHide) {
    // Stored before the null check because OnErrorShown reads it: with no message to play, a
    // window that asked to close does so at once.
    _hideAfterError = thenHide;
    if (!message) {
        OnErrorShown();
        return;
    }
    engine::Transform& t = message->GetTransform();
    engine::Tweens::KillAll(&t);
    t.SetLocalScale({0, 0, 1});
    message->SetActive(true);
    _shownError = engine::Ref<engine::GameObject>(message);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.SetTarget(*message);
    // The message takes 1.9 seconds in all: 0.5 growing, 1.2 at full size and 0.2 shrinking. Only
    // then does OnErrorShown run.
    seq.Append(engine::Tweens::Scale(t, {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBounce))
        .AppendInterval(1.2f)
        .Append(engine::Tweens::Scale(t, {0, 0, 1}, 0.2f).SetEase(engine::Ease::Linear))
        .AppendCallback(engine::Bind<&WatchAdsBaseWindow::OnErrorShown>(this));
}

void WatchAdsBaseWindow::OnErrorShown() {
    if (auto* shown = _shownError.TryGet()) shown->SetActive(false);
    _shownError = {};
    // The flag is cleared before Hide, so one error closes the window at most once. IsShowed is
    // asked because the player may have closed the window while the message played.
    if (std::exchange(_hideAfterError, false) && IsShowed()) Hide();
}

}  // namespace Tessarn::PopupSystem
