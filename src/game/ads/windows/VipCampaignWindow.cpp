/*
 * Presents the VIP campaign offer: its bonus, its limits, the time collected so far and a button
 * to watch a video for more. The fixed texts are read from the campaign service on each show,
 * while the time and the button's state follow shared values through listeners held from OnShow to
 * OnHide. Clicks on watch and skip go out as events on ViewEventBus, so the window itself neither
 * starts a video nor changes the campaign.
 */
#include "game/ads/windows/VipCampaignWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads/offers/AdsOfferService_VipCampaign.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/TimeSpan.h"
#include "game/framework/utils/TextFormat.h"
#include "game/presentation/localization/Lang.h"
#include "game/presentation/localization/LocalizedTimeSpans.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/widgets/ProgressBarView.h"

namespace Tessarn::PopupSystem {
namespace {
// May return null; callers test the result and fall back to zeros.
AdsOfferService_VipCampaign* Campaign() { return Get::Service<AdsOfferService_VipCampaign>(); }
}  // namespace

void VipCampaignWindow::Describe(engine::ClassBuilder<VipCampaignWindow>& c) {
    c.Field<&VipCampaignWindow::_bonusIncomeText>("_bonusIncomeText")
        .Field<&VipCampaignWindow::_maxBoostText>("_maxBoostText")
        .Field<&VipCampaignWindow::_perVideoText>("_perVideoText")
        .Field<&VipCampaignWindow::_timeText>("_timeText")
        .Field<&VipCampaignWindow::_progressBar>("_progressBar")
        .Field<&VipCampaignWindow::_watchButton>("_watchButton")
        .Field<&VipCampaignWindow::_watchImage>("_watchImage")
        .Field<&VipCampaignWindow::_errorMessage>("_errorMessage")
        .Field<&VipCampaignWindow::_grayColor>("_grayColor");
}

void VipCampaignWindow::OnShow(const PopupArgs& args) {
    WatchAdsBaseWindow::OnShow(args);
    if (!_listening) {
        if (auto* image = _watchImage.TryGet()) _defaultColor = image->Tint;
    }
    // Clears an error message that an earlier failure may have left visible.
    if (auto* error = _errorMessage.TryGet()) error->SetActive(false);
    AnalyticsService::Report("the campaign's impression report failed",
                             [](AnalyticsEvents& e) { e.RVImpression(AdsOfferType::VipCampaign); });
    ShowTexts();
    // A second OnShow without an OnHide between them refreshes the texts and reports another
    // impression, but must not add the listeners twice.
    if (_listening) return;
    _listening = true;
    auto& vars = ViewCommonVars::Current();
    vars.VipCamplaignLeftSeconds.AddListener(engine::Bind<&VipCampaignWindow::OnLeftSeconds>(this), true);
    vars.VipCamplaignOfferAvailable.AddListener(engine::Bind<&VipCampaignWindow::OnOfferAvailable>(this), true);
}

void VipCampaignWindow::OnHide() {
    WatchAdsBaseWindow::OnHide();
    // Hiding a window that never subscribed, or hiding it twice, leaves the listeners alone.
    if (!_listening) return;
    _listening = false;
    auto& vars = ViewCommonVars::Current();
    vars.VipCamplaignLeftSeconds.RemoveListener(engine::Bind<&VipCampaignWindow::OnLeftSeconds>(this));
    vars.VipCamplaignOfferAvailable.RemoveListener(engine::Bind<&VipCampaignWindow::OnOfferAvailable>(this));
}

void VipCampaignWindow::ShowTexts() {
    // Without a campaign service the labels still get filled, with a bonus of "+0%" and zero
    // times, so no stale or placeholder text remains.
    const auto* campaign = Campaign();
    const float bonus = campaign ? campaign->VipCampaignEarningsBonusMult() : 0.0f;
    const std::int32_t maxMinutes = campaign ? campaign->VipCampaignMaxMinutes() : 0;
    const std::int32_t perVideo = campaign ? campaign->VipCampaignMinutesPerAds() : 0;
    if (auto* label = _bonusIncomeText.TryGet())
        label->SetText(Utils::TextFormat::Format("<sprite=1> +{0}%", static_cast<std::int32_t>(bonus * 100)));
    if (auto* label = _maxBoostText.TryGet()) {
        // Minutes become hours with one decimal: 100 minutes is 1.667 hours, times 10 is 16.67,
        // rounded to 17, and shown as 1.7. Dividing by 60.0 keeps the fraction that integer
        // division would lose.
        const double hours = std::round(maxMinutes / 60.0 * 10.0) / 10.0;
        label->SetText(Utils::TextFormat::Format(Lang::Get("VipCampaign.MaxBoostTime", ESheet::Interface), hours));
    }
    if (auto* label = _perVideoText.TryGet())
        label->SetText(Utils::TextFormat::Format(Lang::Get("VipCampaign.BonusMinutesPerAd", ESheet::Interface), perVideo));
}

void VipCampaignWindow::OnLeftSeconds(std::int32_t seconds) {
    // Negative time is treated as none, so neither the label nor the bar sees a value below zero.
    seconds = std::max(0, seconds);
    if (auto* label = _timeText.TryGet()) label->SetText(Utils::LocalizedTimeSpans::TimeSpanToHhMmLocalized(TimeSpan::FromSeconds(seconds)));
    const auto* campaign = Campaign();
    // The cap is read again on each update and turned into seconds to match the argument. With a
    // maximum of 180 minutes it is 10800, so 5400 seconds left fill half the bar. Time above the
    // cap stops at a full bar, and a zero cap gives an empty bar instead of a division by zero.
    const float cap = campaign ? static_cast<float>(campaign->VipCampaignMaxMinutes()) * 60.0f : 0.0f;
    if (auto* bar = _progressBar.TryGet()) bar->SetProgress(cap > 0 ? std::min(1.0f, static_cast<float>(seconds) / cap) : 0.0f);
}

void VipCampaignWindow::OnOfferAvailable(bool available) {
    if (auto* button = _watchButton.TryGet()) button->Interactable = available;
    // The tint is set by hand alongside Interactable, so the image shows the same state that the
    // button enforces.
    if (auto* image = _watchImage.TryGet()) image->Tint = available ? _defaultColor : _grayColor;
}

// The window stays open after the request, and its listeners go on updating the time and the
// button.
void VipCampaignWindow::OnWatchAdsClicked() { ViewEventBus::Publish(EventRequestVipCampaignOffer{}); }

// Skipping counts as a refusal and is published before the window hides; OnHideButtonClicked
// closes the window with an analytics report alone.
void VipCampaignWindow::OnSkipAdsClicked() {
    ViewEventBus::Publish(EventRequestVipCampaignRefuse{});
    Hide();
}

void VipCampaignWindow::OnHideButtonClicked() {
    AnalyticsService::Report("the campaign's minimise report failed",
                             [](AnalyticsEvents& e) { e.OnRVMinimized(AdsOfferType::VipCampaign); });
    Hide();
}

// Passing false keeps the window open behind the message, so the offer is still there after a
// failed video.
void VipCampaignWindow::ShowError() { PlayError(_errorMessage.TryGet(), /*thenHide=*/false); }

}  // namespace Tessarn::PopupSystem
