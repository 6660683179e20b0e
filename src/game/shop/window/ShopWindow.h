#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/presentation/views/ViewPool.h"
#include "game/progression/cards/CardChestWidget.h"
#include "game/presentation/windows/AbstractPopupBase.h"
#include "game/progress/ProgressEnums.h"
#include "game/shop/window/ShopBarType.h"
#include "game/shop/window/ShopIAPCurrencyWidget.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Tessarn {

class ShopBundleBar;
class ShopManagerBar;
struct CardChestData;
struct EventIapItemPurchased;
struct IAPItemInfo;

/// The shop: one tall scroll of sections (card chests, paid managers, gem packs, then the bundle
/// bars), a row of menu buttons on top that jumps to a section and shows which one is in view.
class ShopWindow : public PopupSystem::AbstractPopupBase {
    ENGINE_CLASS(ShopWindow, PopupSystem::AbstractPopupBase)
public:
    ShopWindow() { WantsUpdates(engine::kUpdate); }
    static void Describe(engine::ClassBuilder<ShopWindow>& c);
    static constexpr const char* kGemTemplate = "Prefabs/Shop/ShopItem";
    static constexpr const char* kChestTemplate = "Prefabs/Shop/CardChestItem";
    static constexpr float kScrollSeconds = 0.25f;

    PopupSystem::PopupType Type() const override { return PopupSystem::PopupType::ShopWindow; }
    bool IsTopMost() const override { return true; }
    bool IsBackButtonAvailable() const override { return true; }

    /// Scrolls so the section's focus point is centred; false when the section has no focus point
    /// or is hidden.
    bool ScrollToBar(ShopBarType type);
    /// Centres the card of that offer; nothing when the bar has no such card.
    void ScrollToManager(ManagerOfferType value);
    /// Lines the top of the gem packs up with the top of the view; nothing without gem packs.
    void ScrollToGems();
    /// The section a request for `type` lands on: the time-limited bundles fall back to the
    /// regular ones while their bar is empty or missing.
    ShopBarType CorrectScroll(ShopBarType type) const;
    /// Raises OnActiveShopBarChanged for the lowest section whose focus point has reached the marker.
    void UpdateActiveBar();

    engine::Multicast<ShopBarType> OnActiveShopBarChanged;

    std::vector<ShopIAPCurrencyWidget*> GemWidgets() const;
    std::vector<CardChestWidget*> ChestWidgets() const;
    ShopManagerBar* ManagerBar() const { return _shopManagerBar.TryGet(); }
    engine::ScrollView* Scroll() const { return _scrollRect.TryGet(); }
    bool Scrolling() const { return _scroll.IsActive(); }

protected:
    void OnAwake() override;
    void OnShow(const PopupSystem::PopupArgs& args) override;
    void OnHide() override;
    /// Sections fill and move over a few frames after a link opens the shop: the lit menu button
    /// follows the boxes as laid out at the end of the last frame.
    void Update(float) override;

private:
    void OnIapItemsChanged(const engine::Shared<std::vector<engine::Shared<IAPItemInfo>>>& items);
    void OnChestsChanged(const engine::Shared<std::vector<engine::Shared<CardChestData>>>& chests);
    void OnPurchased(const EventIapItemPurchased& e);
    void OnScrollMoved(glm::vec2 position);
    /// The section last reported as in view; none since the window was shown.
    std::optional<ShopBarType> _activeBar;
    void RedrawGems();
    void RedrawChests();
    void RefreshManagersAndChests();
    void RefreshManagerBar();
    static void ShowSection(engine::GameObject* content, bool show);
    /// Replaces the running scroll with one that brings `target` to the centring point of the view.
    void TweenTo(engine::RectTransform& target, int centering);
    void StopScroll();

    engine::Ref<engine::GameObject> _iapItemsRoot;
    engine::Ref<engine::GameObject> _chestsItemsRoot;
    engine::Ref<ShopManagerBar> _shopManagerBar;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::RectTransform> _scrollMaskRect;
    engine::Ref<engine::RectTransform> _viewportFocusCenter;
    std::vector<engine::Ref<ShopBundleBar>> _bundleBars;
    std::vector<ShopBarInfo> _focusPoints;

    std::unique_ptr<ViewPool<ShopIAPCurrencyWidget>> _gemPool;
    std::unique_ptr<ViewPool<CardChestWidget>> _chestPool;
    engine::Tween _scroll;
    bool _listening = false;
};

}  // namespace Tessarn
