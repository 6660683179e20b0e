/*
 * Passes the clicks of three buttons on as events that a window can subscribe to, and follows the
 * list of active managers to show or hide the no-ads offer. Both kinds of subscription last only
 * while the component is enabled, so OnEnable and OnDisable must stay mirror images of each other.
 */
#include "game/ads/windows/WatchAdsWindowButtonsPanel.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {
namespace {
using ManagersListener = EventVariable<engine::Shared<std::vector<ManagerOfferType>>>::Listener;
}

void WatchAdsWindowButtonsPanel::Describe(engine::ClassBuilder<WatchAdsWindowButtonsPanel>& c) {
    c.Field<&WatchAdsWindowButtonsPanel::_watchButton>("_watchButton")
        .Field<&WatchAdsWindowButtonsPanel::_skipButton>("_skipButton")
        .Field<&WatchAdsWindowButtonsPanel::_noAdsButton>("_noAdsButton")
        .Field<&WatchAdsWindowButtonsPanel::_noAdsOfferHolder>("_noAdsOfferHolder")
        .Field<&WatchAdsWindowButtonsPanel::_layout>("_layout");
}

void WatchAdsWindowButtonsPanel::OnEnable() {
    if (auto* b = _watchButton.TryGet()) b->OnClick.Add<&WatchAdsWindowButtonsPanel::OnWatch>(this);
    if (auto* b = _skipButton.TryGet()) b->OnClick.Add<&WatchAdsWindowButtonsPanel::OnSkip>(this);
    if (auto* b = _noAdsButton.TryGet()) b->OnClick.Add<&WatchAdsWindowButtonsPanel::OnNoAds>(this);
    ViewCommonVars::Current().ActiveManagerOffers.AddListener(
        ManagersListener::Of<&WatchAdsWindowButtonsPanel::OnActiveManagersChanged>(this), true);
}

void WatchAdsWindowButtonsPanel::OnDisable() {
    if (auto* b = _watchButton.TryGet()) b->OnClick.Remove<&WatchAdsWindowButtonsPanel::OnWatch>(this);
    if (auto* b = _skipButton.TryGet()) b->OnClick.Remove<&WatchAdsWindowButtonsPanel::OnSkip>(this);
    if (auto* b = _noAdsButton.TryGet()) b->OnClick.Remove<&WatchAdsWindowButtonsPanel::OnNoAds>(this);
    // Removal passes a newly built listener for the same method and object as in OnEnable, so the
    // two must be changed together.
    ViewCommonVars::Current().ActiveManagerOffers.RemoveListener(
        ManagersListener::Of<&WatchAdsWindowButtonsPanel::OnActiveManagersChanged>(this));
}

void WatchAdsWindowButtonsPanel::OnActiveManagersChanged(const engine::Shared<std::vector<ManagerOfferType>>& managers) {
    // A null list counts like an empty one: no ad-free manager, so the offer is shown.
    const bool adsOff =
        managers && std::find(managers->begin(), managers->end(), ManagerOfferType::AdsOff) != managers->end();
    if (auto* holder = _noAdsOfferHolder.TryGet()) holder->SetActive(!adsOff);
    if (auto* layout = _layout.TryGet()) {
        // With the offer gone the padding rises from 66 to 117 at the top and at the bottom, which
        // puts 102 units back into the column.
        const float padding = adsOff ? WithoutAdsLayoutPaddings : WithAdsLayoutPaddings;
        layout->Pad.Top = padding;
        layout->Pad.Bottom = padding;
    }
}

}  // namespace Tessarn
