/*
 * Presents one video offer and turns the player's answer into bus events and analytics reports.
 * OnShow takes the reward and offer from the arguments, derives the currency, asks for a fresh
 * amount and then fills the texts and icons. The button handlers reuse that stored currency and
 * offer, so they rely on OnShow having run. The hold on the offer timers is taken in OnShow and
 * given back in OnHide, with the window's own address as the source.
 */
#include "game/ads/windows/WatchAdsWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "game/framework/events/ViewEventBus.h"
#include "game/framework/utils/StringUtils.h"
#include "game/presentation/localization/Lang.h"

namespace Tessarn::PopupSystem {
namespace {
// Completes the localization keys: a hard-currency reward looks up
// "AdsCurrencyWindow.SectionDescHC". Soft and any type not listed fall back to "SC".
const char* Suffix(CurrencyType type) {
    switch (type) {
        case CurrencyType::Hard: return "HC";
        case CurrencyType::Volunteer: return "VC";
        default: return "SC";
    }
}

// Picks the sprite tag put before the amount, with the same fallback to soft as Suffix. A new
// currency needs a case in both, as well as an icon line in ShowTexts.
const char* FontCode(CurrencyType type) {
    switch (type) {
        case CurrencyType::Hard: return WatchAdsWindow::HardCurrencyFontCode;
        case CurrencyType::Volunteer: return WatchAdsWindow::VolunteerCurrencyFontCode;
        default: return WatchAdsWindow::SoftCurrencyFontCode;
    }
}

void SetShown(engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* found = object.TryGet()) found->SetActive(shown);
}
}  // namespace

void WatchAdsWindow::Describe(engine::ClassBuilder<WatchAdsWindow>& c) {
    c.Field<&WatchAdsWindow::_rewardCurrencyText>("_rewardCurrencyText")
        .Field<&WatchAdsWindow::_donationTitle>("_donationTitle")
        .Field<&WatchAdsWindow::_donationDescr>("_donationDescr")
        .Field<&WatchAdsWindow::_errorMessage>("_errorMessage")
        .Field<&WatchAdsWindow::_softCurrencyIcon>("_softCurrencyIcon")
        .Field<&WatchAdsWindow::_hardCurrencyIcon>("_hardCurrencyIcon")
        .Field<&WatchAdsWindow::_volunteerCurrencyIcon>("_volunteerCurrencyIcon")
        .Field<&WatchAdsWindow::_noLimitsCaption>("_noLimitsCaption");
}

void WatchAdsWindow::OnShow(const PopupArgs& args) {
    WatchAdsBaseWindow::OnShow(args);
    // The pointer form of any_cast gives null for empty arguments or another type instead of
    // throwing. The arguments of the previous show, or the defaults on the first, then stay in
    // use.
    if (const auto* given = std::any_cast<WatchAdsWindowArgs>(&args)) _args = *given;
    _currencyType = _args.CurrencyRewardEntity ? _args.CurrencyRewardEntity->Type : CurrencyType::Soft;
    SetShown(_errorMessage, false);
    // Goes out before ShowTexts reads Amount(), so an amount renewed while the event is handled is
    // the one displayed.
    ViewEventBus::Publish(EventAdRequestOffer{.Execute = false, .CurrencyType = _currencyType});
    // OnHide must release with the same pointer, since blocks are matched by source.
    ViewEventBus::Publish(EventRequestOfferHideBlock{.BlockSource = this, .IsBlocked = true});
    // Copied to a local so that the report captures the value and does not depend on the window.
    const AdsOfferType offer = _args.AdsOfferType;
    AnalyticsService::Report("the video offer's impression report failed",
                             [offer](AnalyticsEvents& e) { e.RVImpression(offer); });
    ShowTexts();
}

void WatchAdsWindow::OnHide() {
    WatchAdsBaseWindow::OnHide();
    ViewEventBus::Publish(EventRequestOfferHideBlock{.BlockSource = this, .IsBlocked = false});
}

void WatchAdsWindow::ShowTexts() {
    const std::string suffix = Suffix(_currencyType);
    if (auto* title = _donationTitle.TryGet()) title->SetText(Lang::Get("AdsCurrencyWindow.SectionTItle" + suffix, ESheet::Interface));
    if (auto* descr = _donationDescr.TryGet()) descr->SetText(Lang::Get("AdsCurrencyWindow.SectionDesc" + suffix, ESheet::Interface));
    // Without a reward entity the window shows 0, in soft currency. A soft reward of 1500 reads as
    // "<sprite=1>", a space and the number as GetNumberWithSpaces formats it.
    const std::int32_t amount = _args.CurrencyRewardEntity ? _args.CurrencyRewardEntity->Amount() : 0;
    if (auto* reward = _rewardCurrencyText.TryGet())
        reward->SetText(std::string(FontCode(_currencyType)) + " " + Utils::StringUtils::GetNumberWithSpaces(amount));
    // All four objects are set on each show, because the previous one may have been for another
    // currency. The caption goes with soft only.
    SetShown(_softCurrencyIcon, _currencyType == CurrencyType::Soft);
    SetShown(_hardCurrencyIcon, _currencyType == CurrencyType::Hard);
    SetShown(_volunteerCurrencyIcon, _currencyType == CurrencyType::Volunteer);
    SetShown(_noLimitsCaption, _currencyType == CurrencyType::Soft);
}

void WatchAdsWindow::OnWatchAdsClicked() {
    // The window stays open: the patron's offer hides it once the reward is paid.
    ViewEventBus::Publish(EventAdRequestOffer{.Execute = true, .CurrencyType = _currencyType});
}

void WatchAdsWindow::OnSkipAdsClicked() {
    const AdsOfferType offer = _args.AdsOfferType;
    AnalyticsService::Report("the video offer's cancel report failed",
                             [offer](AnalyticsEvents& e) { e.RVCanceled(offer, /*byUser=*/true); });
    ViewEventBus::Publish(EventAdSkippedByUser{.CurrencyType = _currencyType});
    Hide();
}

// Also reached from the back key through HandleCloseButton. No EventAdSkippedByUser is published
// here, which is what separates minimising from turning the offer down.
void WatchAdsWindow::OnHideButtonClicked() {
    const AdsOfferType offer = _args.AdsOfferType;
    AnalyticsService::Report("the video offer's minimise report failed",
                             [offer](AnalyticsEvents& e) { e.OnRVMinimized(offer); });
    Hide();
}

// If the message object is missing, PlayError skips the animation and closes the window straight
// away.
void WatchAdsWindow::ShowError() {
    // The window closes after the message rather than with it, or the player would never read it.
    PlayError(_errorMessage.TryGet(), /*thenHide=*/true);
}

}  // namespace Tessarn::PopupSystem
