/*
 * Keeps a bank of boost seconds that rewarded videos fill and passing time empties. `Init`
 * connects the requests and takes over the saved time stamp; loaded progress then brings the
 * multiplier and the opening balance, and `Update` charges elapsed time and decides whether
 * another video may be offered. A watched video leads through `UseOffer` to `ApplyBonus`, while a
 * failed one only reaches the window. Both ways of changing the balance end in
 * `SetVipCampaignLeftTime`, which also informs the view variables and listeners.
 * `_lastCalculatedTime` marks how far time has been charged.
 */
#include "game/ads/offers/AdsOfferService_VipCampaign.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "game/analytics/events/AnalyticsEvents.h"
#include "game/analytics/events/AnalyticsService.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/offers/VipCampaignEvents.h"
#include "game/ads/video/AdsService.h"
#include "game/ads/windows/VipCampaignWindow.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/economy/files/EconomyConstants.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/assembly/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/DateTimeUtils.h"
#include "game/framework/utils/NumberParse.h"
#include "game/presentation/views/ViewCommonVars.h"
#include "game/presentation/windows/PopupManager.h"
#include "game/progress/GameStatisticService.h"
#include "game/progress/ProgressEvents.h"
#include "game/progress/ProgressModel.h"
#include "game/progress/ProgressSurfingService.h"
#include "game/progression/tutorial/TutorialSystem.h"

namespace Tessarn {
namespace {
using Self = AdsOfferService_VipCampaign;

constexpr std::int32_t kDefaultMinutesPerAdsConfig = 10;

bool IsStartTutorialPassed() {
    auto* tutorial = Get::Service<TutorialSystem>();
    return tutorial && tutorial->IsStartTutorialPassed();
}
}  // namespace

void AdsOfferService_VipCampaign::Init() {
    _adsService = Get::Service<AdsService>();
    _progressSurfing = Get::Service<ProgressSurfingService>();
    _generalStatisticService = Get::Service<GameStatisticService>();
    ReadMinutesPerAdsConfig();

    SubscribeOnView<EventRequestVipCampaignOffer>(engine::Bind<&Self::OnRequestOffer>(this));
    SubscribeOnView<EventRequestShowAdOfferWindow>(engine::Bind<&Self::OnRequestShowAdOfferWindow>(this));
    Subscribe<EventProgressLoaded>(engine::Bind<&Self::OnProgressLoaded>(this));

    // The time away since the progress was last stamped comes off the bank at the first step.
    auto progress = _progressSurfing ? _progressSurfing->Progress() : engine::Shared<PlayerProgressData>();
    // A zero stamp is refused, as it would charge all the seconds since 1970 and empty the bank.
    if (progress && progress->UnixTime != 0 && IsStartTutorialPassed()) _lastCalculatedTime = progress->UnixTime;
}

// This number goes to the view variable; a video's bonus is sized by `VipCampaignMinutesPerAds`
// from the economy constant. A missing entry or text that doesn't parse leaves the default.
void AdsOfferService_VipCampaign::ReadMinutesPerAdsConfig() {
    std::int32_t minutes = kDefaultMinutesPerAdsConfig;
    if (_generalStatisticService) {
        const auto& configs = _generalStatisticService->GeneralStatistic().GameConfigs;
        if (auto found = configs.find("VipCampaignTime"); found != configs.end()) {
            if (auto parsed = Utils::NumberParse::Int32(found->second))
                minutes = *parsed;
            else
                engine::Log::Warning("[VipCampaign] GameConfigs \"VipCampaignTime\" \"{}\" is not a whole number; using {}",
                                     found->second, minutes);
        }
    }
    Get::ViewVars().VipCamplaignMinutePerAds = minutes;
}

void AdsOfferService_VipCampaign::Update(float, float) {
    if (_vipCampaignLeftTime > 0) CalculateTime();
    // A video is offered only while more than half of its minutes still fit. With a cap of 240
    // minutes and 20 per video the limit is 230: at 229 the video is offered and fills the bank to
    // 240, losing 9. If both constants read 0, the limit is 0 and the offer stays off.
    const float room = static_cast<float>(VipCampaignMaxMinutes()) * 60.0f +
                       static_cast<float>(VipCampaignMinutesPerAds()) * 60.0f * -0.5f;
    SetCanOffer(_vipCampaignLeftTime < room);
}

float AdsOfferService_VipCampaign::CurrentExtraMultiplier() const {
    return _vipCampaignLeftTime > 0 ? _vipCampaignEarningsBonusMult : 0.0f;
}

void AdsOfferService_VipCampaign::SetVipCampaignLeftTime(float value) {
    // Negative results stop at 0. The field is set before the guarded call, so listeners that read
    // it back see the new value.
    _vipCampaignLeftTime = value > 0 ? value : 0.0f;
    engine::Guarded("VipCampaign", "a listener of the time left failed", [this] {
        Get::ViewVars().VipCamplaignLeftSeconds = static_cast<std::int32_t>(_vipCampaignLeftTime);
        OnVipCampaignLeftTime.Invoke(_vipCampaignLeftTime);
    });
}

// Runs every frame, so the report hangs on the change from false to true, and `_canOffer` is
// replaced only after that comparison.
void AdsOfferService_VipCampaign::SetCanOffer(bool value) {
    // Becoming available is what the analytics' "RV_Available" reports for the campaign.
    if (value && !_canOffer)
        AnalyticsService::Report("the VIP campaign availability report failed",
                                 [](AnalyticsEvents& e) { e.RVAvailable(AdsOfferType::VipCampaign); });
    _canOffer = value;
    engine::Guarded("VipCampaign", "a listener of the offer's availability failed",
                    [value] { Get::ViewVars().VipCamplaignOfferAvailable = value; });
}

std::int32_t AdsOfferService_VipCampaign::VipCampaignMinutesPerAds() const {
    return MinutesConstant(GlobalConstant::VipCampaignBoostMinutes);
}

std::int32_t AdsOfferService_VipCampaign::VipCampaignMaxMinutes() const {
    return MinutesConstant(GlobalConstant::VipCampaignMaxBoostTimeMinutes);
}

void AdsOfferService_VipCampaign::ApplyBonus(float bonusTime) {
    const float cap = static_cast<float>(VipCampaignMaxMinutes()) * 60.0f;
    SetVipCampaignLeftTime(std::min(_vipCampaignLeftTime + bonusTime, cap));
    // `Update` doesn't charge an empty bank, so the stamp may be old. Without a fresh one the next
    // `CalculateTime` would take the whole idle stretch off the new bonus.
    _lastCalculatedTime = DateTimeUtils::GetCurrentTime();
    Publish(EventVipCampaignGained{.CurrentTimeLeft = _vipCampaignLeftTime});
}

void AdsOfferService_VipCampaign::OnProgressLoaded(const EventProgressLoaded&) {
    float multiplier = 0;
    const auto economy = Get::GlobalEconomy();
    const auto text = economy ? economy->GetGameConstantValue(GlobalConstant::VipCampaignBonusIncomeMultiplier)
                              : std::optional<std::string>();
    if (!text)
        ReportBadConstant(GlobalConstant::VipCampaignBonusIncomeMultiplier, "is missing");
    else if (auto parsed = Utils::NumberParse::Float(*text))
        multiplier = *parsed;
    else
        ReportBadConstant(GlobalConstant::VipCampaignBonusIncomeMultiplier, "\"" + *text + "\" is not a number");
    _vipCampaignEarningsBonusMult = multiplier;
    Get::ViewVars().VipCampaignEarningsBonusMult = multiplier;
    // Called even while the field is 0, since this is what brings the saved balance in; `Update`
    // skips the call for an empty bank.
    CalculateTime();
}

void AdsOfferService_VipCampaign::CalculateTime() {
    const std::int32_t now = DateTimeUtils::GetCurrentTime();
    auto progress = _progressSurfing ? _progressSurfing->Progress() : engine::Shared<PlayerProgressData>();
    const float saved = progress ? progress->VipCampaignLeftTime : _vipCampaignLeftTime;
    // A device clock set back must not refill the bank: time only ever runs down here.
    const std::int64_t elapsed = std::max<std::int64_t>(0, static_cast<std::int64_t>(now) - _lastCalculatedTime);
    SetVipCampaignLeftTime(saved - static_cast<float>(elapsed));
    _lastCalculatedTime = now;
}

void AdsOfferService_VipCampaign::OnRequestOffer(const EventRequestVipCampaignOffer&) {
    if (!_canOffer) return;  // the bank is nearly full
    const SettingsLinker* settings = Get::Settings();
    if (!_adsService || !settings) return;

    // The second callback, for a video closed early, is left empty: the bank grows only through
    // the reward callback.
    _adsService->StartRewardedVideo(
        settings->Ads.Placements.VipCampaignOffer, [this] { UseOffer(); }, {}, [this] { FailVideoCallback(); });
}

void AdsOfferService_VipCampaign::UseOffer() {
    // Topped up before the events go out, so their subscribers find the new balance.
    ApplyBonus(static_cast<float>(VipCampaignMinutesPerAds()) * 60.0f);
    // The campaign counts as a soft-currency offer, so a standing coin offer is withdrawn with it.
    Publish(EventAdsOfferUsed{.AdsOfferType = AdsOfferType::VipCampaign, .CurrencyType = CurrencyType::Soft});
    Publish(EventRWWatched{.RWPlace = AdsOfferType::VipCampaign});
}

void AdsOfferService_VipCampaign::FailVideoCallback() {
    auto* manager = PopupSystem::PopupManager::Instance();
    if (!manager) return;
    // When there is no such window the cast gives null and the failure is not shown.
    if (auto* window = dynamic_cast<PopupSystem::VipCampaignWindow*>(manager->FindMade(PopupSystem::PopupType::VipCampaignWindow)))
        window->ShowError();
}

void AdsOfferService_VipCampaign::OnRequestShowAdOfferWindow(const EventRequestShowAdOfferWindow& e) {
    // Other offers ask for their windows with the same event, so their types are left alone here.
    if (e.OfferType != AdsOfferType::VipCampaign) return;
    if (auto* manager = PopupSystem::PopupManager::Instance())
        manager->ShowPopup(PopupSystem::PopupType::VipCampaignWindow);
}

// Looked up and parsed on each call, twice a frame from `Update`. Missing, unparsable or negative
// text is reported and read as 0, so "-5" gives 0 and "20" gives 20.
std::int32_t AdsOfferService_VipCampaign::MinutesConstant(std::string_view key) const {
    const auto economy = Get::GlobalEconomy();
    const auto text = economy ? economy->GetGameConstantValue(key) : std::optional<std::string>();
    if (!text) {
        ReportBadConstant(key, "is missing");
        return 0;
    }
    const auto minutes = Utils::NumberParse::Int32(*text);
    if (!minutes || *minutes < 0) {
        ReportBadConstant(key, "\"" + *text + "\" is not a whole number of minutes");
        return 0;
    }
    return *minutes;
}

// `insert` tells whether the key is new, so a constant is logged once per service object, even if
// it later fails for a different reason.
void AdsOfferService_VipCampaign::ReportBadConstant(std::string_view key, std::string_view message) const {
    // Read every frame: one line per constant is enough to find it.
    if (!_reportedConstants.insert(key).second) return;
    engine::Log::Warning("[VipCampaign] GlobalEconomy constant \"{}\" {}; the VIP campaign uses 0", key, message);
}

}  // namespace Tessarn
