#pragma once
#include "engine/core/Ref.h"
#include "game/presentation/windows/AbstractPopupBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tessarn {
class ShopWindow;
class WatchAdsWindowButtonsPanel;
}

namespace Tessarn::PopupSystem {


/// What the windows of the rewarded-video offers share: the watch, skip and no-ads buttons of
/// their panel and a hide button, which the back key presses too. The no-ads button opens the shop
/// at the ad-free manager.
class WatchAdsBaseWindow : public AbstractPopupBase {
    ENGINE_CLASS(WatchAdsBaseWindow, AbstractPopupBase)
public:
    static void Describe(engine::ClassBuilder<WatchAdsBaseWindow>& c);

    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }
    void HandleCloseButton() override { OnHideButtonClicked(); }

protected:
    /// With arguments the window shows a character close up, so the "Mentor" camera comes on.
    void OnShow(const PopupArgs& args) override;
    void OnHide() override;
    void MapButtonClickCallbacks() override;

    virtual void OnWatchAdsClicked() = 0;
    virtual void OnSkipAdsClicked() = 0;
    virtual void OnHideButtonClicked() = 0;
    virtual void OnShopClosed(PopupType) {}

    /// The error message pops up from nothing, stays a moment and shrinks away; `thenHide` closes
    /// the window once it has gone.
    void PlayError(engine::GameObject* message, bool thenHide);

private:
    void OnPurchaseNoAdsClicked();
    void ScrollShopToNoAds();
    void OnShopWindowClosed(PopupType type) { OnShopClosed(type); }
    void Listen(bool listen);
    void OnErrorShown();

    engine::Ref<WatchAdsWindowButtonsPanel> _buttonsPanel;
    engine::Ref<engine::Button> _hideButton;
    engine::Ref<ShopWindow> _shopWindow;
    engine::Ref<engine::GameObject> _shownError;
    bool _hideAfterError = false;
    bool _listening = false;
};

}  // namespace Tessarn::PopupSystem
