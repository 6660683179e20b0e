/*
 * Turns the timed offer of a currency into a donation the player can claim by watching a video. A
 * loaded location supplies the formula constants, and the make and stop events of the timed offer
 * switch availability, each time recomputing the amount. Requests from the view then open the
 * window or start the video. A finished video grants the amount and publishes EventAdsOfferUsed,
 * which the timed service answers by withdrawing its offer, and that comes back here as a stop
 * event. Derived classes supply the currency, the placement and the final calculation.
 */
#include "game/ads/offers/BaseVipPatronAdsShowOfferService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/video/AdsService.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/ads/windows/WatchAdsWindow.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/LocationEconomy.h"
#include "game/economy/rewards/RewardArrayApplierService.h"
#include "game/economy/rewards/RewardEntities.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/utils/FloatExtensions.h"
#include "game/framework/utils/NumberConversion.h"
#include "game/framework/utils/NumberParse.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progression/cards/CardBonusService.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationInfo.h"

namespace Tessarn {

using PopupSystem::PopupManager;
using PopupSystem::PopupType;

BaseVipPatronAdsShowOfferService::~BaseVipPatronAdsShowOfferService() = default;

void BaseVipPatronAdsShowOfferService::Init() {
    Service::Init();
    _adsService = Get::Service<AdsService>();
    _cardBonusService = Get::Service<CardBonusService>();
    Subscribe<EventLocationLoaded>(engine::Bind<&BaseVipPatronAdsShowOfferService::OnEventLocationLoaded>(this));
    Subscribe<EventAdMakeOffer>(engine::Bind<&BaseVipPatronAdsShowOfferService::OnMakeOffer>(this));
    Subscribe<EventAdStopOffer>(engine::Bind<&BaseVipPatronAdsShowOfferService::OnStopOffer>(this));
    SubscribeOnView<EventAdRequestOffer>(engine::Bind<&BaseVipPatronAdsShowOfferService::OnRequestOffer>(this));
    SubscribeOnView<EventRequestShowAdOfferWindow>(
        engine::Bind<&BaseVipPatronAdsShowOfferService::OnRequestShowWindow>(this));
}

void BaseVipPatronAdsShowOfferService::SetCanOffer(bool value) {
    // Availability is reported only on the step from false to true, so a repeated make event does
    // not count twice.
    if (value && !_canOffer)
        AnalyticsService::Report("the patron availability report failed",
                                 [this](AnalyticsEvents& e) { e.RVAvailable(AdsOfferType()); });
    // Stored before the calculation, so a derived CalculateAdsReward already sees the new state.
    _canOffer = value;
    engine::Guarded(
        "VipPatron",
        [this] { return fmt::format("the donation of {} could not be computed", engine::EnumName(AdsOfferType())); },
        [this] { CalculateAdsReward(); });
}

void BaseVipPatronAdsShowOfferService::OnEventLocationLoaded(const EventLocationLoaded& e) {
    InitializeFormulaConstants(e);
}

// Each constant falls back to 0 on its own, so one bad entry leaves the other four in force. A
// zero ParamA does not remove the power part: p^0 is 1, which leaves ParamB as a flat amount.
void BaseVipPatronAdsShowOfferService::ReadFormulaConstants(const EventLocationLoaded& e, std::string_view prefix) {
    const std::string file = e.Info ? e.Info->Economy + ".json" : "location economy";
    const auto read = [&](std::string_view suffix) {
        const std::string key = LocationConstant::VipPatron(prefix, suffix);
        const std::optional<std::string> text = e.Economy ? e.Economy->GetLocationConstantValue(key) : std::nullopt;
        const std::optional<float> value = text ? Utils::NumberParse::Float(*text) : std::nullopt;
        // Text that parses to infinity or NaN is refused too, as it would carry through the whole
        // formula.
        if (value && std::isfinite(*value)) return *value;
        engine::Log::Error("[VipPatron] {}: location constant \"{}\" is {}; the VIP patron donation counts it as 0", file, key,
                           text ? "\"" + *text + "\", not a number" : std::string("missing"));
        return 0.0f;
    };
    _vipPatronParamA = read("ParamA");
    _vipPatronParamB = read("ParamB");
    _vipPatronParamC = read("ParamC");
    _vipPatronShelterBase = read("ShelterBase");
    // Only stored here: CalculateWholeDonation leaves it out of the amount.
    _vipPatronCampaignAds = read("CampaignAds");
}

// The caller names the placement by member pointer and gets a pointer into the settings object
// itself, not a copy.
const AdsPlacementsSetting* BaseVipPatronAdsShowOfferService::SettingsPlacement(
    AdsPlacementsSetting AdsSettings::AdsPlacements::* member) {
    const SettingsLinker* settings = Get::Settings();
    return settings ? &(settings->Ads.Placements.*member) : nullptr;
}

// With a shelter base of 100.4, A = 2, B = 0.1, C = 3 and progress 0.5, p is 50: 2500 x 0.1 + 50 x
// 3 gives 400, and the sum 500.4 is rounded to 500.
void BaseVipPatronAdsShowOfferService::CalculateWholeDonation() {
    SetComputedReward(FloatExtensions::RoundTo(_vipPatronShelterBase + ProgressDonation(), 1.0f));
}

float BaseVipPatronAdsShowOfferService::ProgressDonation() const {
    // The view variable holds a fraction, so 0.25 becomes 25. The designer constants are tuned to
    // this scale; changing it changes every donation.
    const float p = Get::ViewVars().CurrentLocationProgress.Value() * 100.0f;
    return std::pow(p, _vipPatronParamA) * _vipPatronParamB + p * _vipPatronParamC;
}

void BaseVipPatronAdsShowOfferService::SetComputedReward(float value) {
    // The finite test is needed besides the sign test, since positive infinity would pass value >=
    // 0.
    if (std::isfinite(value) && value >= 0) {
        _currentAdsReward = value;
        return;
    }
    engine::Log::Error("[VipPatron] VIP patron offer {}: the donation came out as {}; check the location's VIP patron constants. "
                       "The offer donates 0",
                       engine::EnumName(AdsOfferType()), value);
    _currentAdsReward = 0;
}

// Clamped again because SetCurrentAdsReward stores its value without the checks of
// SetComputedReward. Amounts beyond the 32-bit range stop at its limit instead of wrapping.
std::int32_t BaseVipPatronAdsShowOfferService::WholeReward() const {
    return std::max(0, Utils::SaturatingToInt32(_currentAdsReward));
}

void BaseVipPatronAdsShowOfferService::OnMakeOffer(const EventAdMakeOffer& e) {
    if (e.CurrencyType != CurrencyType()) return;
    SetCanOffer(true);
}

void BaseVipPatronAdsShowOfferService::OnStopOffer(const EventAdStopOffer& e) {
    if (e.CurrencyType != CurrencyType()) return;
    SetCanOffer(false);
}

void BaseVipPatronAdsShowOfferService::OnRequestShowWindow(const EventRequestShowAdOfferWindow& e) {
    // Several patron offers can hear the same request; only the one of the requested type opens
    // the window.
    if (e.OfferType != AdsOfferType()) return;
    auto* popups = PopupManager::Instance();
    if (!popups) return;

    PopupSystem::WatchAdsWindowArgs args;
    // The amount is fixed in the arguments when the window opens; a later recalculation does not
    // reach this entity.
    args.CurrencyRewardEntity = engine::MakeShared<CurrencyRewardEntity>(CurrencyType(), WholeReward());
    args.AdsOfferType = e.OfferType;
    popups->ShowPopup(PopupType::WatchAdsWindow, PopupSystem::PopupArgs{args});
}

void BaseVipPatronAdsShowOfferService::OnRequestOffer(const EventAdRequestOffer& e) {
    if (!_canOffer || e.CurrencyType != CurrencyType()) return;
    // A request without Execute only refreshes the donation; no video is started.
    if (!e.Execute) {
        CalculateAdsReward();
        return;
    }
    const AdsPlacementsSetting* placement = Placement();
    if (!_adsService || !placement) {
        engine::Log::Error("[VipPatron] VIP patron offer {}: no ads service or placement; the video is not started",
                           engine::EnumName(AdsOfferType()));
        return;
    }
    // The callbacks hold a plain pointer to this service, so it has to outlive the video. Nothing
    // is granted before UseOffer runs.
    _adsService->StartRewardedVideo(*placement, [this] { UseOffer(); }, {}, [this] { FailVideoCallback(); });
}

void BaseVipPatronAdsShowOfferService::UseOffer() {
    if (auto* popups = PopupManager::Instance()) popups->HidePopupByType(PopupType::WatchAdsWindow);

    if (auto* applier = Get::Service<RewardArrayApplierService>()) {
        const std::vector<engine::Shared<RewardDataEntity>> reward{
            engine::Shared<RewardDataEntity>(engine::MakeShared<CurrencyRewardEntity>(CurrencyType(), WholeReward()))};
        // The grant comes before the events below. The use event can lead through the timed
        // offer's stop to SetCanOffer(false), which recomputes the donation, so granting
        // afterwards could pay a different amount.
        applier->ApplyReward(reward);
    }

    EventAdsOfferUsed used;
    used.AdsOfferType = AdsOfferType();
    // The timed service compares this currency with its own to decide whether its offer was the
    // one used.
    used.CurrencyType = CurrencyType();
    Publish(used);
    EventRWWatched watched;
    watched.RWPlace = AdsOfferType();
    Publish(watched);
}

void BaseVipPatronAdsShowOfferService::FailVideoCallback() {
    auto* popups = PopupManager::Instance();
    // The player may have closed the window before the video failed; then there is nowhere to show
    // the error. The offer itself is left standing.
    if (!popups || !popups->IsPopupShowed(PopupType::WatchAdsWindow)) return;
    if (auto* window = popups->GetPopupByType<PopupSystem::WatchAdsWindow>(PopupType::WatchAdsWindow))
        window->ShowError();
}

}  // namespace Tessarn
