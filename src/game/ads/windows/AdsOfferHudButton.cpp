/*
 * Connects two HUD components to the rest of the game through ViewEventBus and ViewCommonVars. The
 * offer button turns a click into a request event, and the availability view switches between two
 * objects as a shared flag changes. Both subscribe in OnEnable and unsubscribe in OnDisable, so a
 * disabled component does not react.
 */
#include "game/ads/windows/AdsOfferHudButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/video/AdsEvents.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/presentation/views/ViewCommonVars.h"

namespace Tessarn {

void AdsOfferHudButton::Describe(engine::ClassBuilder<AdsOfferHudButton>& c) {
    c.Field<&AdsOfferHudButton::_button>("_button").Field<&AdsOfferHudButton::_offerType>("_offerType");
}

void AdsOfferHudButton::OnEnable() {
    // A button set through the described field wins; otherwise the one on this object is looked up
    // and kept for later enables.
    if (!_button) _button = engine::Ref<engine::Button>(Owner().GetComponent<engine::Button>());
    if (auto* button = _button.TryGet()) button->OnClick.Add<&AdsOfferHudButton::OnClick>(this);
}

void AdsOfferHudButton::OnDisable() {
    if (auto* button = _button.TryGet()) button->OnClick.Remove<&AdsOfferHudButton::OnClick>(this);
}

void AdsOfferHudButton::OnClick() { ViewEventBus::Publish(EventRequestShowAdOfferWindow{.OfferType = _offerType}); }

void UIAdsButton::Describe(engine::ClassBuilder<UIAdsButton>& c) {
    c.Field<&UIAdsButton::_availableState>("_availableState").Field<&UIAdsButton::_unavailableState>("_unavailableState");
}

void UIAdsButton::OnEnable() {
    ViewEventBus::Publish(EventRequestRewardedVideoRefresh{});
    ViewCommonVars::Current().IsRewardedVideoAvailable.AddListener(engine::Bind<&UIAdsButton::OnAvailability>(this), true);
}

void UIAdsButton::OnDisable() {
    ViewCommonVars::Current().IsRewardedVideoAvailable.RemoveListener(engine::Bind<&UIAdsButton::OnAvailability>(this));
}

void UIAdsButton::OnAvailability(bool available) {
    // Either object may be unset; the one present still follows the flag.
    if (auto* state = _availableState.TryGet()) state->SetActive(available);
    if (auto* state = _unavailableState.TryGet()) state->SetActive(!available);
}

}  // namespace Tessarn
