/*
 * Registers the ad windows, their button panel and the offer buttons with the class registry it is
 * given, and keeps no state of its own.
 */
#include "game/ads/AdsClasses.h"

#include "engine/core/Reflect.h"
#include "game/ads/windows/AdsOfferHudButton.h"
#include "game/ads/windows/TestVideoWindow.h"
#include "game/ads/windows/VipCampaignButtonWidget.h"
#include "game/ads/windows/VipCampaignWindow.h"
#include "game/ads/windows/WatchAdsWindow.h"
#include "game/ads/windows/WatchAdsWindowButtonsPanel.h"

namespace Tessarn {

void RegisterAdsClasses(engine::ClassRegistry& classes) {
    classes.Add<PopupSystem::TestVideoWindow>();
    classes.Add<PopupSystem::WatchAdsWindow>();
    classes.Add<PopupSystem::VipCampaignWindow>();
    classes.Add<WatchAdsWindowButtonsPanel>();
    classes.Add<AdsOfferHudButton>();
    // Has no include named after it; its declaration arrives through one of the headers above.
    classes.Add<UIAdsButton>();
    classes.Add<VipCampaignButtonWidget>();
}

}  // namespace Tessarn
