/*
 * Runs one currency's offer as a cycle of two timers, checked on the clock's one-second tick. A
 * due next-offer time leads to ShowOffer, which publishes EventAdMakeOffer and sets the hide time;
 * a due hide time leads to HideOffer, which publishes EventAdStopOffer and starts the next wait.
 * Location, tutorial, use and skip events move the same two timers. A derived service joins in
 * through the virtual currency, count and duration methods.
 */
#include "game/ads/offers/BaseCurrencyAdsService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/ads/offers/AdOfferEvents.h"
#include "game/ads/windows/WatchAdsEvents.h"
#include "game/economy/files/GlobalEconomy.h"
#include "game/framework/config/SettingsLinker.h"
#include "game/framework/services/Get.h"
#include "game/framework/time/GameTimeService.h"
#include "game/framework/utils/NumberParse.h"
#include "game/framework/utils/RandomUtil.h"
#include "game/progress/ProgressStorageService.h"
#include "game/progression/tutorial/TutorialEvents.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/world/locations/LocationEvents.h"
#include "game/world/locations/LocationLoadService.h"

namespace Tessarn {

namespace {
// While the start tutorial runs, the next offer is kept this far ahead.
constexpr std::int32_t kTutorialHoldSeconds = 10;
}  // namespace

BaseCurrencyAdsService::~BaseCurrencyAdsService() {
    // The tick was added with a pointer to this object, so it has to be taken off before the
    // object goes. A clock that is already gone needs no removal.
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnRealTimeSecond.Remove(engine::Bind<&BaseCurrencyAdsService::OnRealTimeSecond>(this));
}

void BaseCurrencyAdsService::Init() {
    Service::Init();
    _locationService = Get::Service<LocationLoadService>();
    _gameTimeService = Get::Service<GameTimeService>();
    _tutorialSystem = Get::Service<TutorialSystem>();
    _progressStorageService = Get::Service<ProgressStorageService>();
    // This tick is what drives both timers: without a clock no offer is shown or withdrawn by
    // time.
    if (auto* clock = _gameTimeService.TryGet())
        clock->OnRealTimeSecond.Add(engine::Bind<&BaseCurrencyAdsService::OnRealTimeSecond>(this));
    Subscribe<EventLocationLoaded>(engine::Bind<&BaseCurrencyAdsService::OnLocationLoaded>(this));
    Subscribe<EventTutorialModuleChanged>(engine::Bind<&BaseCurrencyAdsService::OnTutorialModuleChanged>(this));
    Subscribe<EventLocationUnloaded>(engine::Bind<&BaseCurrencyAdsService::OnLocationUnloaded>(this));
    Subscribe<EventAdsOfferUsed>(engine::Bind<&BaseCurrencyAdsService::OnAdsOfferUsed>(this));
    SubscribeOnView<EventAdSkippedByUser>(engine::Bind<&BaseCurrencyAdsService::OnAdSkippedByUser>(this));
    SubscribeOnView<EventRequestOfferHideBlock>(engine::Bind<&BaseCurrencyAdsService::OnRequestOfferHideBlock>(this));
}

// ---- Scheduling ----

TimeSpan BaseCurrencyAdsService::PastSeconds() const {
    // A missing clock counts as second 0, so the moments computed from it are plain durations.
    const auto* clock = _gameTimeService.TryGet();
    return TimeSpan::FromWholeSeconds(clock ? clock->PastSeconds() : 0);
}

// Replaces a pending moment instead of adding to it. Without a custom interval a new one is drawn:
// at second 1000 a draw of 750 puts the offer at 1750.
void BaseCurrencyAdsService::SetNextOfferTime(std::optional<std::int32_t> customInterval) {
    const std::int32_t seconds = customInterval ? *customInterval : TimeBetweenOffers();
    _nextOfferTime.SetTime(PastSeconds() + TimeSpan::FromWholeSeconds(seconds));
}

void BaseCurrencyAdsService::SetHideOfferTime() {
    _hideOfferTime.SetTime(PastSeconds() + TimeSpan::FromWholeSeconds(TimeToHideOffer()));
}

void BaseCurrencyAdsService::ShowOffer(TimeSpan) {
    // The due moment is cleared first, so that the following ticks do not show the same offer
    // again.
    _nextOfferTime.Clear();
    SetHideOfferTime();
    EventAdMakeOffer offer;
    offer.CurrencyType = CurrencyType();
    Publish(offer);
}

// Also reached with no offer standing, when a use or skip event of this currency arrives. The stop
// is then published all the same, and the wait for the next offer starts anew from now.
void BaseCurrencyAdsService::HideOffer() {
    _hideOfferTime.Clear();
    EventAdStopOffer stop;
    stop.CurrencyType = CurrencyType();
    Publish(stop);
    // With the count at the cap no timer is left running; OnRealTimeSecond starts one again when
    // it sees the count back at 0.
    if (ProgressShownAds() < AdsCountPerDay()) SetNextOfferTime();
}

void BaseCurrencyAdsService::OnRealTimeSecond(TimeSpan time) {
    if (!_locationService || !_locationService->IsLocationLoaded()) return;
    if (_tutorialSystem && !_tutorialSystem->IsStartTutorialPassed()) {
        // Pushed ahead again on each tick, so the moment stays 10 seconds away for as long as the
        // start tutorial lasts.
        SetNextOfferTime(kTutorialHoldSeconds);
        return;
    }
    // Holds showing as well as hiding. The timers keep absolute moments, so a block delays the
    // checks but does not move the moments themselves.
    if (IsOfferHidingBlocked()) return;

    // Hiding comes first because it sets the next offer time, which the line below then checks in
    // its new state.
    if (_hideOfferTime.TimeHasCome(time)) HideOffer();
    if (_nextOfferTime.TimeHasCome(time)) ShowOffer(time);

    const std::int32_t shown = ProgressShownAds();
    // Returning here leaves _prevShownAds as it was. With a cap of 5 and a location loaded at
    // count 5 it stays 5, so a later 0 is seen as a drop and starts the new period.
    if (shown >= AdsCountPerDay()) return;
    // The count went back to 0 since the last tick: a new period starts with the start delay.
    if (shown == 0 && shown < _prevShownAds) SetNextOfferTime(StartAdsInterval());
    _prevShownAds = shown;
}

// ---- Triggers ----

void BaseCurrencyAdsService::OnLocationLoaded(const EventLocationLoaded&) {
    // Taken afresh for each location, so that a count changed in between is not mistaken for a
    // reset on the first tick.
    _prevShownAds = ProgressShownAds();
    if (_prevShownAds < AdsCountPerDay()) SetNextOfferTime(StartAdsInterval());
}

void BaseCurrencyAdsService::OnLocationUnloaded(const EventLocationUnloaded&) {
    // No withdrawal is published: the next location's first offer takes the button over.
    _hideOfferTime.Clear();
    // Clearing both keeps a moment set in the old location from coming due in the next one.
    _nextOfferTime.Clear();
}

void BaseCurrencyAdsService::OnTutorialModuleChanged(const EventTutorialModuleChanged& e) {
    const SettingsLinker* settings = Get::Settings();
    // Passes only when the start module is left for no module at all, not when another one follows
    // it.
    if (!settings || e.PrevModuleId != settings->Gameplay.StartModule || !e.CurrentModuleId.empty()) return;
    // Replaces the 10-second hold with the full start delay; otherwise the first offer would
    // follow shortly after the tutorial.
    SetNextOfferTime(StartAdsInterval());
}

void BaseCurrencyAdsService::OnAdsOfferUsed(const EventAdsOfferUsed& e) {
    // The event is shared by all currencies, so each service has to pick out its own.
    if (e.CurrencyType != CurrencyType()) return;
    HideOffer();
}

void BaseCurrencyAdsService::OnAdSkippedByUser(const EventAdSkippedByUser& e) {
    if (e.CurrencyType != CurrencyType()) return;
    HideOffer();
}

// Blockers are kept as a set of sources: one that blocks twice is released by a single unblock,
// while two different sources must both unblock before the timers are checked again.
void BaseCurrencyAdsService::OnRequestOfferHideBlock(const EventRequestOfferHideBlock& e) {
    if (e.IsBlocked)
        _offerHideBlockers.insert(e.BlockSource);
    else
        _offerHideBlockers.erase(e.BlockSource);
}

// ---- Designer constants ----

std::int32_t BaseCurrencyAdsService::StartAdsInterval() const {
    return ConstantInteger(_timing.StartDelayKey, _timing.DefaultStartDelaySeconds);
}

std::int32_t BaseCurrencyAdsService::TimeBetweenOffers() const {
    return ConstantInterval(_timing.IntervalKey, _timing.DefaultIntervalLow, _timing.DefaultIntervalHigh);
}

std::int32_t BaseCurrencyAdsService::TimeToHideOffer() const {
    return ConstantInteger(_timing.WaitingDurationKey, _timing.DefaultWaitingSeconds);
}

// An economy that is not there looks the same to the callers as a missing constant, so both end in
// the fallback.
std::optional<std::string> BaseCurrencyAdsService::GlobalConstant(std::string_view key) const {
    const engine::Shared<GlobalEconomy> economy = Get::GlobalEconomy();
    return economy ? economy->GetGameConstantValue(key) : std::nullopt;
}

void BaseCurrencyAdsService::ReportBadConstant(std::string_view key, const std::optional<std::string>& text,
                                               std::string_view expected, std::string_view fallback) const {
    // The insert fails for a key already reported, which keeps the per-second reads from filling
    // the log.
    if (!_reportedConstants.emplace(key).second) return;
    engine::Log::Error("[Ads] GlobalEconomy.json: constant \"{}\" is {}; the {} ad offer uses {}", key,
                       text ? "\"" + *text + "\", not " + std::string(expected) : std::string("missing"),
                       engine::EnumName(CurrencyType()), fallback);
}

std::int32_t BaseCurrencyAdsService::ConstantInteger(std::string_view key, std::int32_t fallback) const {
    const std::optional<std::string> text = GlobalConstant(key);
    if (const std::optional<std::int32_t> value = text ? Utils::NumberParse::Int32(*text) : std::nullopt) return *value;
    ReportBadConstant(key, text, "a whole number", std::to_string(fallback));
    return fallback;
}

std::int32_t BaseCurrencyAdsService::ConstantInterval(std::string_view key, std::int32_t fallbackLow,
                                                      std::int32_t fallbackHigh) const {
    std::int32_t low = fallbackLow;
    std::int32_t high = fallbackHigh;
    const std::optional<std::string> text = GlobalConstant(key);
    // Parsing without exceptions turns bad JSON into a discarded value, and a missing text becomes
    // null. Neither is an array, so both take the fallback branch below.
    const nlohmann::json range = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Tests the type before the narrowing to 32 bits: 600.0 is a floating-point number in JSON and
    // is refused, as is 3000000000.
    const auto whole = [](const nlohmann::json& n) {
        return n.is_number_integer() && n.get<std::int64_t>() >= INT32_MIN && n.get<std::int64_t>() <= INT32_MAX;
    };
    if (range.is_array() && range.size() == 2 && whole(range[0]) && whole(range[1])) {
        low = range[0].get<std::int32_t>();
        high = range[1].get<std::int32_t>();
    } else {
        const std::string fallback = "[" + std::to_string(fallbackLow) + ", " + std::to_string(fallbackHigh) + "]";
        ReportBadConstant(key, text, "an array [low, high] of whole numbers", fallback);
    }
    // An empty or reversed range has nothing to draw from and yields its low end: [60, 60] gives
    // 60. For [900, 1200] the index is drawn below 300, so the result runs from 900 to 1199.
    if (high <= low) return low;
    return low + RandomUtil::UniformIndex(high - low);
}

}  // namespace Tessarn
