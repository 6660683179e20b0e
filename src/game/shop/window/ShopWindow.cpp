/*
 * Runs the shop popup: fills its sections, tracks which one is in view and scrolls to a requested
 * one. OnShow hooks up the listeners and redraws; later changes of the item and chest lists redraw
 * their own pooled widgets, and OnHide undoes the hooks. Scroll events, Update and the end of a
 * killed scroll all lead to UpdateActiveBar, which compares the focus points with a marker and
 * announces a change. The ScrollTo methods share TweenTo, so one scroll runs at a time.
 */
#include "game/shop/window/ShopWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/NetworkTimeHelper.h"
#include "game/presentation/screen/ScrollRectUtils.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/progression/cards/CardChestWidget.h"
#include "game/progression/cards/CardEconomyData.h"
#include "game/shop/catalogue/IAPItemInfo.h"
#include "game/shop/catalogue/IapEvents.h"
#include "game/shop/managers/ShopManagerBar.h"
#include "game/shop/managers/ShopManagerView.h"
#include "game/shop/window/ShopBundleBar.h"
#include "game/shop/window/ShopIAPCurrencyWidget.h"

namespace Tessarn {

void ShopBarInfo::Describe(engine::ClassBuilder<ShopBarInfo>& c) {
    c.Field<&ShopBarInfo::Type>("Type").Field<&ShopBarInfo::Focus>("Focus");
}

void ShopWindow::Describe(engine::ClassBuilder<ShopWindow>& c) {
    c.Field<&ShopWindow::_iapItemsRoot>("_iapItemsRoot")
        .Field<&ShopWindow::_chestsItemsRoot>("_chestsItemsRoot")
        .Field<&ShopWindow::_shopManagerBar>("_shopManagerBar")
        .Field<&ShopWindow::_scrollRect>("_scrollRect")
        .Field<&ShopWindow::_scrollMaskRect>("_scrollMaskRect")
        .Field<&ShopWindow::_viewportFocusCenter>("_viewportFocusCenter")
        .Field<&ShopWindow::_bundleBars>("_bundleBars")
        .Field<&ShopWindow::_focusPoints>("_focusPoints");
}

void ShopWindow::OnAwake() {
    // The redraw methods do nothing until these pools exist.
    _gemPool = std::make_unique<ViewPool<ShopIAPCurrencyWidget>>(_iapItemsRoot, kGemTemplate);
    _chestPool = std::make_unique<ViewPool<CardChestWidget>>(_chestsItemsRoot, kChestTemplate);
}

void ShopWindow::OnShow(const PopupSystem::PopupArgs& args) {
    // Read before the base call, which takes part in showing the popup, so that a repeated show of
    // an open shop can be told from a first one.
    const bool wasVisible = IsShowed();
    AbstractPopupBase::OnShow(args);
    // Forgetting the last section makes the next UpdateActiveBar announce the one in view even if
    // it is the same as before.
    _activeBar.reset();
    // Starts an attempt at the trusted clock when none runs, so the free chest can be claimed soon.
    (void)NetworkTimeHelper::GetTime(true);
    if (auto* scroll = _scrollRect.TryGet()) {
        // OnShow can run again while the shop is open; removing first keeps a single binding.
        scroll->OnValueChanged.Remove(engine::Bind<&ShopWindow::OnScrollMoved>(this));
        scroll->OnValueChanged.Add(engine::Bind<&ShopWindow::OnScrollMoved>(this));
    }
    auto& vars = Get::ViewVars();
    if (!wasVisible && !_listening) {
        _listening = true;
        vars.IapItems.AddListener(engine::Bind<&ShopWindow::OnIapItemsChanged>(this), true);
        vars.CardChestDataItems.AddListener(engine::Bind<&ShopWindow::OnChestsChanged>(this), true);
        Subscribe<EventIapItemPurchased>(engine::Bind<&ShopWindow::OnPurchased>(this), true);
    }
    for (const auto& bar : _bundleBars)
        if (auto* live = bar.TryGet()) live->Refresh();
    RedrawGems();
    RefreshManagersAndChests();
}

void ShopWindow::OnHide() {
    if (auto* scroll = _scrollRect.TryGet()) scroll->OnValueChanged.Remove(engine::Bind<&ShopWindow::OnScrollMoved>(this));
    // Killing a running scroll calls the OnKill handler from TweenTo, so the section in view may
    // be announced once more during the hide.
    StopScroll();
    AnalyticsService::Report("the shop close report failed", [](AnalyticsEvents& e) { e.ShopClose(); });
    if (_listening) {
        _listening = false;
        auto& vars = Get::ViewVars();
        vars.IapItems.RemoveListener(engine::Bind<&ShopWindow::OnIapItemsChanged>(this));
        vars.CardChestDataItems.RemoveListener(engine::Bind<&ShopWindow::OnChestsChanged>(this));
    }
    for (const auto& bar : _bundleBars)
        if (auto* live = bar.TryGet()) live->Clear();
    AbstractPopupBase::OnHide();
}

void ShopWindow::OnIapItemsChanged(const engine::Shared<std::vector<engine::Shared<IAPItemInfo>>>&) { RedrawGems(); }

void ShopWindow::OnChestsChanged(const engine::Shared<std::vector<engine::Shared<CardChestData>>>&) { RedrawChests(); }

void ShopWindow::OnPurchased(const EventIapItemPurchased&) { RefreshManagerBar(); }

void ShopWindow::RefreshManagersAndChests() {
    RefreshManagerBar();
    // The chest widgets stay in place and only their buttons are updated; a changed chest list
    // goes through RedrawChests instead.
    for (CardChestWidget* chest : ChestWidgets()) chest->UpdatePurchaseButtonState();
}

// A section with nothing to sell is hidden rather than shown as an empty heading; a hidden section
// is also one the menu buttons and links do not scroll to.
void ShopWindow::ShowSection(engine::GameObject* content, bool show) {
    // The switch acts on the parent of the content, which holds the whole section. Without content
    // or a parent nothing happens.
    if (engine::GameObject* section = content ? content->Parent() : nullptr) section->SetActive(show);
}

void ShopWindow::RefreshManagerBar() {
    auto* bar = _shopManagerBar.TryGet();
    if (!bar) return;
    // Has to come before the count below, which reads the active state of the cards.
    bar->UpdateView();
    // ActiveSelf ignores the parents on purpose of the test: under a hidden section
    // ActiveInHierarchy would be false for each card, and the section could never be shown again.
    const bool any = std::any_of(bar->ManagerBars.begin(), bar->ManagerBars.end(),
                                 [](const engine::Ref<ShopManagerView>& card) { return card && card->Owner().ActiveSelf(); });
    ShowSection(&bar->Owner(), any);
}

void ShopWindow::RedrawGems() {
    if (!_gemPool) return;
    // Released first, so that GemWidgets below lists only the widgets of this redraw.
    _gemPool->ReleaseAll();
    const auto& items = Get::ViewVars().IapItems.Value();
    if (!items) return;
    for (const auto& item : *items) {
        if (!item || !item->Entry || item->BundleType() != BundleType::Gem) continue;
        if (auto* widget = _gemPool->GetView(true)) widget->Set(item);
    }
    ShowSection(_iapItemsRoot.TryGet(), !GemWidgets().empty());
}

void ShopWindow::RedrawChests() {
    if (!_chestPool) return;
    _chestPool->ReleaseAll();
    const auto& chests = Get::ViewVars().CardChestDataItems.Value();
    if (!chests) return;
    // Legendary and event chests are not sold in the shop.
    for (const auto& chest : *chests) {
        // Relies on the numeric order of RarityType: a value above Epic is left out, and so would
        // be a new rarity numbered after it.
        if (!chest || static_cast<int>(chest->RarityType) > static_cast<int>(RarityType::Epic)) continue;
        if (auto* widget = _chestPool->GetView(true)) widget->Set(chest);
    }
    ShowSection(_chestsItemsRoot.TryGet(), !ChestWidgets().empty());
}

std::vector<ShopIAPCurrencyWidget*> ShopWindow::GemWidgets() const {
    return _gemPool ? _gemPool->SpawnedList() : std::vector<ShopIAPCurrencyWidget*>{};
}

std::vector<CardChestWidget*> ShopWindow::ChestWidgets() const {
    return _chestPool ? _chestPool->SpawnedList() : std::vector<CardChestWidget*>{};
}

void ShopWindow::OnScrollMoved(glm::vec2) { UpdateActiveBar(); }

void ShopWindow::Update(float) {
    // Checked each frame as well as on scroll events, because a section that is hidden or resized
    // can change what is in view without any scrolling.
    if (IsShowed()) UpdateActiveBar();
}

void ShopWindow::UpdateActiveBar() {
    const auto* marker = _viewportFocusCenter.TryGet();
    if (!marker) return;
    const float markerY = ScrollRectUtils::GetWidgetWorldPoint(*marker, ScrollRectCentering::Center).y;
    // Walks from the last focus point to the first and takes the first one at or above the marker,
    // so the list must run from the top of the shop to the bottom. With heights 900, 500 and 100
    // and the marker at 400, the point at 100 is passed over and the one at 500 wins. With the
    // marker at 950 none qualifies and the previous section stays active.
    for (auto point = _focusPoints.rbegin(); point != _focusPoints.rend(); ++point) {
        const auto* focus = point->Focus.TryGet();
        // A hidden section is never the one in view.
        if (!focus || !focus->Owner().ActiveInHierarchy()) continue;
        if (ScrollRectUtils::GetWidgetWorldPoint(*focus, ScrollRectCentering::Center).y >= markerY) {
            // Without this check the event would be raised on each frame.
            if (_activeBar == point->Type) return;
            _activeBar = point->Type;
            OnActiveShopBarChanged.Invoke(point->Type);
            return;
        }
    }
}

// Sends a request for time-limited bundles to the regular ones when there are none to show. The
// first live bar that lists the TimeLimited kind decides by its Containers, so the answer is as
// fresh as that bar's last Refresh.
ShopBarType ShopWindow::CorrectScroll(ShopBarType type) const {
    if (type != ShopBarType::BundlesTimeLimited) return type;
    for (const auto& bar : _bundleBars) {
        const auto* live = bar.TryGet();
        if (!live || std::find(live->BundleTypes.begin(), live->BundleTypes.end(), BundleType::TimeLimited) ==
                         live->BundleTypes.end())
            continue;
        return live->Containers.empty() ? ShopBarType::BundlesRegular : ShopBarType::BundlesTimeLimited;
    }
    // With no bar of time-limited bundles at all, the regular bundles are the nearest thing.
    return ShopBarType::BundlesRegular;
}

// Returns false when the section has no focus point or is hidden, which lets a menu button go on
// to its next type. The type is corrected first, so the scroll may end at another section than the
// one asked for.
bool ShopWindow::ScrollToBar(ShopBarType type) {
    const ShopBarType corrected = CorrectScroll(type);
    const auto point = std::find_if(_focusPoints.begin(), _focusPoints.end(),
                                    [corrected](const ShopBarInfo& info) { return info.Type == corrected; });
    if (point == _focusPoints.end()) return false;
    auto* focus = point->Focus.TryGet();
    if (!focus) return false;
    // The focus point's parent is taken as the section; a point without a parent skips the
    // visibility check.
    const engine::GameObject* section = focus->Owner().Parent();
    if (section && !section->ActiveInHierarchy()) return false;
    TweenTo(*focus, static_cast<int>(ScrollRectCentering::Center));
    return true;
}

void ShopWindow::ScrollToManager(ManagerOfferType value) {
    auto* bar = _shopManagerBar.TryGet();
    if (!bar) return;
    for (const auto& card : bar->ManagerBars) {
        auto* view = card.TryGet();
        if (!view || view->Type != value) continue;
        auto* rect = view->Owner().GetComponent<engine::RectTransform>();
        if (rect) TweenTo(*rect, static_cast<int>(ScrollRectCentering::Center));
        // The first card of the wanted type ends the search, even if it has no rect to scroll to.
        return;
    }
}

void ShopWindow::ScrollToGems() {
    const auto gems = GemWidgets();
    if (gems.empty()) return;
    // Aims at the container that holds the gem widgets rather than at a single pack, and aligns
    // its top, so the list is seen from its start.
    const engine::GameObject* container = gems.front()->Owner().Parent();
    auto* rect = container ? container->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) TweenTo(*rect, static_cast<int>(ScrollRectCentering::Top));
}

void ShopWindow::StopScroll() {
    if (_scroll.IsActive()) _scroll.Kill();
    // Drops the handle, so a second call finds nothing to kill.
    _scroll = {};
}

void ShopWindow::TweenTo(engine::RectTransform& target, int centering) {
    // The old scroll has to end first, or two tweens would write the position of the same view.
    StopScroll();
    auto* scroll = _scrollRect.TryGet();
    auto* mask = _scrollMaskRect.TryGet();
    if (!scroll || !mask) return;
    // The end position is worked out once, at the start; layout changes during the scroll do not
    // move it.
    const glm::vec2 end =
        ScrollRectUtils::GetRectNormalizedPosition(target, *scroll, *mask, static_cast<ScrollRectCentering>(centering));
    // The tween's callbacks hold this reference instead of the raw pointer, so they can check on
    // each call that the scroll view still exists.
    const engine::Ref<engine::ScrollView> ref(scroll);
    _scroll = engine::Tweens::To<glm::vec2>([ref] { return ref ? ref->NormalizedPosition() : glm::vec2(0); },
                                            [ref](const glm::vec2& position) {
                                                if (ref) ref->SetNormalizedPosition(position);
                                            },
                                            end, kScrollSeconds)
                  .SetEase(engine::Ease::OutCubic)
                  .SetTarget(*this)
                  .OnKill(engine::Delegate<void()>::Bound(engine::Ref<ShopWindow>(this), [this] { UpdateActiveBar(); }));
}

}  // namespace Tessarn
