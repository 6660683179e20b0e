/*
 * Shows queued offer collections one at a time and asks for confirmation before one-time offers
 * are left. ShowNextCollection takes the front of _data, places its container and notes its offers
 * in _prev; a purchase, a skip or the container's OnDestroyed calls it again, and the window hides
 * once the queue is empty or the front does not fit the location. _data can be the very queue the
 * opener passed in, so erasing and clearing here change the opener's queue too. The confirmation
 * window reports its answer through Confirmed.
 */
#include "game/shop/bundles/NewBundlesWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/events/EventBuses.h"
#include "game/framework/services/Get.h"
#include "game/presentation/views/ViewGenerator.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/ProgressModel.h"
#include "game/shop/bundles/BundleViewService.h"
#include "game/shop/bundles/BundleViews.h"
#include "game/shop/catalogue/IapEvents.h"

namespace Tessarn {

void NewBundlesWindow::Describe(engine::ClassBuilder<NewBundlesWindow>& c) {
    c.Field<&NewBundlesWindow::_content>("_content").Field<&NewBundlesWindow::_skipButton>("_skipButton");
}

void NewBundlesWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_skipButton.TryGet(), engine::Bind<&NewBundlesWindow::OnSkipButtonPressed>(this));
}

void NewBundlesWindow::OnShow(const PopupSystem::PopupArgs& args) {
    AbstractPopupBase::OnShow(args);
    if (const auto* given = std::any_cast<NewBundleArgs>(&args); given && given->Data) {
        // The push queue itself: what this window shows leaves the queue.
        _data = given->Data;
        Refresh(*_data);
    } else {
        ShowNextCollection();
    }
    Subscribe<EventIapItemPurchased>(engine::Bind<&NewBundlesWindow::OnPurchased>(this), true);
}

// Without a queue from the opener the window makes its own copy, so taking collections from it
// later does not touch the argument.
void NewBundlesWindow::Refresh(const BundleCollections& collections) {
    if (_data) MergeCollections(*_data, collections);
    else _data = engine::MakeShared<BundleCollections>(collections);
    ShowNextCollection();
}

// The handler comes off before the container goes back to the pool; otherwise the container could
// still start ShowNextCollection after it has left this window.
void NewBundlesWindow::ClearContent() {
    for (const auto& placed : _containers)
        if (auto* container = placed.TryGet()) {
            container->OnDestroyed.Remove<&NewBundlesWindow::ShowNextCollection>(this);
            container->OnReturnToPool();
        }
    _containers.clear();
}

void NewBundlesWindow::ShowNextCollection() {
    if (!_data || _data->empty()) {
        Hide();
        return;
    }
    // A copy, because the front element is erased further down while its offers are still needed.
    const BundleCollection collection = _data->front();
    const LocationType here = Get::ViewVars().CurrentLocationType.Value();
    // Regular offers fit everywhere, others need the current location. One misfit is enough to
    // hide the window; collections further back in the queue are not tried.
    const bool fits = std::all_of(collection.Offers.begin(), collection.Offers.end(), [&](const auto& pair) {
        return !pair.first || pair.first->LocationType == LocationType::Regular || pair.first->LocationType == here;
    });
    if (!fits) {
        Hide();
        return;
    }
    ClearContent();
    auto* offers = Get::Service<BundleViewService>();
    const std::string path = offers ? offers->CreateBundleContainer(collection.Key, collection.Offers.size()) : "";
    auto* container = path.empty() ? nullptr : ViewGenerator::GetOrCreateItemView<BundleViewContainer>(path, true);
    if (!container) {
        engine::Log::Error("[Shop] no bundle view \"{}\" for the offers of {}", path, collection.Key);
        Hide();
        return;
    }
    container->SetParent(_content ? &_content->Owner().GetTransform() : &Owner().GetTransform());
    container->Transform().SetLocalPosition(glm::vec3(0));
    container->Transform().SetLocalScale(glm::vec3(1));
    container->SetData(collection.Offers);
    container->OnDestroyed.Add<&NewBundlesWindow::ShowNextCollection>(this);
    _containers.emplace_back(container);
    // From here on _prev stands for what is on screen: skip, purchase and close all work on it,
    // because the collection itself leaves the queue in the next step.
    _prev = collection.Offers;
    _data->erase(_data->begin());
    // One-time offers are given up through the close button only: the skip control would do nothing.
    const bool canSkip = CanSkip();
    if (auto* skip = _skipButton.TryGet()) skip->Owner().SetActive(canSkip);
    // Without the skip control the card gives up its row, so no empty band is left under the offers.
    if (auto* card = _content ? _content->ParentRect() : nullptr) {
        // The full height is stored once and each later size is derived from it; subtracting from
        // the current height would shrink the card again with every one-time collection.
        if (!_cardHeight) _cardHeight = card->SizeDelta.y;
        card->SizeDelta.y = canSkip ? *_cardHeight : *_cardHeight - kSkipRowHeight;
    }
    for (const auto& [entry, model] : collection.Offers)
        if (model) EventBuses::Current().View.Publish(EventBundleShowed{.BundleModel = model});
}

// One offer of another type is enough, so a collection of a OneTime and a Gem offer can be skipped
// as a whole. Null entries do not count. An empty collection gives false, while no collection at
// all gives true.
bool NewBundlesWindow::CanSkip() const {
    if (!_prev) return true;
    return std::any_of(_prev->begin(), _prev->end(), [](const auto& pair) {
        return pair.first && pair.first->BundleType != BundleType::OneTime;
    });
}

// A purchase of a product outside the shown collection leaves the window as it is.
void NewBundlesWindow::OnPurchased(const EventIapItemPurchased& e) {
    if (!_prev) return;
    const bool shown = std::any_of(_prev->begin(), _prev->end(), [&](const auto& pair) {
        return pair.first && pair.first->StoreId == e.ProductId;
    });
    if (shown) ShowNextCollection();
}

void NewBundlesWindow::OnSkipButtonPressed() {
    // A collection of one-time offers only is not skipped.
    if (CanSkip()) Skip();
}

void NewBundlesWindow::Skip() {
    const auto skipped = _prev.value_or(ViewCommonVars::BundleOffers{});
    // Reset before the events go out, so a purchase reported in the meantime finds nothing shown
    // and does not advance the window a second time.
    _prev.reset();
    for (const auto& [entry, model] : skipped)
        if (model) EventBuses::Current().View.Publish(EventBundleSkiped{.BundleModel = model});
    ShowNextCollection();
}

void NewBundlesWindow::HandleCloseButton() {
    auto* manager = PopupSystem::PopupManager::Instance();
    // The empty check is needed because CanSkip is false for an empty collection too, which would
    // ask for a confirmation with nothing on offer.
    const bool oneTimeOnly = _prev && !_prev->empty() && !CanSkip();
    auto* confirm = oneTimeOnly && manager ? manager->GetPopupByType<OneTimeBundleConfirmWindow>(
                                                 PopupSystem::PopupType::OneTimeBundleConfirmWindow)
                                           : nullptr;
    // Without a manager or a confirmation popup the window closes directly, so the close button
    // still works.
    if (!confirm) {
        Hide();
        return;
    }
    manager->ShowPopup(PopupSystem::PopupType::OneTimeBundleConfirmWindow);
    // Added anew for each showing, since the popup drops its listeners when it hides.
    confirm->Confirmed.Add<&NewBundlesWindow::OnCloseConfirmed>(this);
}

void NewBundlesWindow::OnCloseConfirmed(bool leave) {
    if (leave) Hide();
}

// Offers still waiting in the queue are marked as showed although they did not reach the screen;
// those taken out of it earlier are not marked here.
void NewBundlesWindow::OnHide() {
    if (_data) {
        for (const auto& collection : *_data)
            for (const auto& [entry, model] : collection.Offers)
                if (model) model->IsShowed = true;
        _data->clear();
    }
    ClearContent();
    _prev = ViewCommonVars::BundleOffers{};
    AbstractPopupBase::OnHide();
}

// ---- The one-time confirmation ----

void OneTimeBundleConfirmWindow::Describe(engine::ClassBuilder<OneTimeBundleConfirmWindow>& c) {
    c.Field<&OneTimeBundleConfirmWindow::_confirmButton>("_confirmButton")
        .Field<&OneTimeBundleConfirmWindow::_cancelButton>("_cancelButton");
}

void OneTimeBundleConfirmWindow::MapButtonClickCallbacks() {
    AbstractPopupBase::MapButtonClickCallbacks();
    MapButton(_cancelButton.TryGet(), engine::Bind<&OneTimeBundleConfirmWindow::OnCancel>(this));
    MapButton(_confirmButton.TryGet(), engine::Bind<&OneTimeBundleConfirmWindow::OnConfirm>(this));
}

// Listeners must get the answer before Hide, because OnHide clears them.
void OneTimeBundleConfirmWindow::Result(bool value) {
    Confirmed.Invoke(value);
    Hide();
}

// Clearing here also covers a popup that closes without an answer, so no listener is left over for
// its next showing.
void OneTimeBundleConfirmWindow::OnHide() {
    Confirmed.Clear();
    AbstractPopupBase::OnHide();
}

}  // namespace Tessarn
